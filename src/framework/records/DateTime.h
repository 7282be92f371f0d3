#pragma once

#include <cstdint>

// A moment as record files hold it: 100-nanosecond ticks since midnight at the start of 1 January of the year 1,
// and what the ticks count in. The smallest value (zero ticks) and the largest one are the records' "never" and
// "always".
namespace Brennic {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    // The last tick of 31 December 9999.
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    [[nodiscard]] static constexpr DateTime GetMinValue() { return {}; }
    [[nodiscard]] static constexpr DateTime GetMaxValue() { return {MAX_TICKS, DateTimeKind::Unspecified}; }

    bool operator==(const DateTime&) const = default;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace Brennic
