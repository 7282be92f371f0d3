#pragma once

#include <cstdint>
#include <limits>

// 32-bit sums and differences that stop at the limits instead of wrapping, so that a counter pushed past its
// range keeps the nearest value it can hold.
namespace Brennic {

[[nodiscard]] constexpr int32_t AddSaturated(int32_t value, int32_t amount) {
    int64_t sum = static_cast<int64_t>(value) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

[[nodiscard]] constexpr int32_t SubtractSaturated(int32_t value, int32_t amount) {
    int64_t difference = static_cast<int64_t>(value) - amount;
    if (difference > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (difference < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(difference);
}

}  // namespace Brennic
