#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// Durations as the player reads them, with unit words of the player's language resolved once, when the service is
// made (a later change of language is not picked up):
//   Left        up to three units, largest first, each followed by a space but the seconds: "1d 1h ", "1h 2m ",
//               "2m 5s"; an empty text for no time at all.
//   CombatLeft  the fight's remaining time rounded up to a coarse step: "1d 2h", "1h", "3m" (the minutes begun,
//               counted in), under a minute "5s", "10s" ... "50s", then "1m".
// A value that is not a number reads "NaN"; one too long for a time span is an `ArgumentOutOfRangeError`.
// Seconds are taken to the nearest millisecond (ties to even) before they are split.
namespace Utilities {

class TimeLocalizationSettings;

class TimeUtils {
public:
    static constexpr std::string_view NAN_TEXT = "NaN";

    explicit TimeUtils(const TimeLocalizationSettings& settings);

    [[nodiscard]] std::string Left(double seconds) const;
    [[nodiscard]] std::string CombatLeft(double seconds);

private:
    struct Split {
        int64_t days;
        int hours;
        int minutes;
        int seconds;
    };

    [[nodiscard]] static std::chrono::milliseconds ToTimeSpan(double seconds);
    [[nodiscard]] static Split SplitTimeSpan(std::chrono::milliseconds span);
    // Under a minute.
    [[nodiscard]] std::string CombatSecondsLeft(int seconds) const;

    std::chrono::milliseconds _time{0};  // the last span `CombatLeft` wrote
    std::string _days;
    std::string _hours;
    std::string _minutes;
    std::string _seconds;
};

}  // namespace Utilities
