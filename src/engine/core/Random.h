#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Errors.h"

// The application's one random generator. Integer ranges include the lower bound and exclude the upper; float
// ranges include both. The same seed gives the same sequence on every machine: the distributions are our own.
namespace Engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : _engine(seed) {}

    void SetSeed(uint64_t seed) { _engine.seed(seed); }

    // An integer in [min, max); `min` when the range is empty.
    [[nodiscard]] int Range(int min, int max) {
        if (max <= min) return min;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(Below(span)));
    }

    // A float in [min, max].
    [[nodiscard]] float Range(float min, float max) {
        double unit = static_cast<double>(_engine() >> 11) / static_cast<double>((uint64_t{1} << 53) - 1);
        return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    }

    // A float in [0, 1].
    [[nodiscard]] float GetValue() { return Range(0.0f, 1.0f); }

private:
    // A uniform integer below `span`: values from the short last lap of the generator are drawn again.
    uint64_t Below(uint64_t span) {
        uint64_t threshold = (0 - span) % span;
        for (;;) {
            uint64_t value = _engine();
            if (value >= threshold) return value % span;
        }
    }

    std::mt19937_64 _engine;
};

}  // namespace Engine
