#pragma once

// Fractions kept within 0 and 1.
namespace Utilities {

class DoubleExtensions {
public:
    DoubleExtensions() = delete;

    // Below 0 gives 0, above 1 gives 1, anything else (a value that is not a number too) itself.
    [[nodiscard]] static constexpr double Clamp01(double value) {
        if (value < 0) return 0;
        if (value > 1) return 1;
        return value;
    }
};

}  // namespace Utilities
