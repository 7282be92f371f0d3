/*
 * Turns a number of seconds into text in two styles, one exact and one coarse. Both answer a value
 * that is not a number first, then go through `ToTimeSpan`, which rounds to milliseconds and
 * refuses what is too long, and `SplitTimeSpan`, which cuts the span into days, hours, minutes and
 * seconds. Both write a part only when it is above zero, so a negative span reads like zero.
 */
#include "utilities/formatting/TimeUtils.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/content/Localization.h"
#include "engine/core/Errors.h"
#include "utilities/formatting/TimeLocalizationSettings.h"

namespace Utilities {

namespace {
constexpr int64_t MillisecondsPerSecond = 1000;
constexpr int64_t SecondsPerMinute = 60;
constexpr int64_t SecondsPerHour = 3600;
constexpr int64_t SecondsPerDay = 86400;
constexpr int HoursPerDay = 24;
// The longest span accepted, in milliseconds: far beyond any cool-down, well inside 64 bits.
constexpr double LongestSpan = 9.0e18;
// Under a minute the fight shows the first of these that the seconds do not pass.
constexpr int FewSeconds = 5;
constexpr std::array<int, 5> SecondSteps = {10, 20, 30, 40, 50};
}  // namespace

TimeUtils::TimeUtils(const TimeLocalizationSettings& settings) {
    Engine::Localization& localization = Engine::Application::Get().GetStatic<Engine::Localization>();
    _days = localization.Get(settings.days);
    _hours = localization.Get(settings.hours);
    _minutes = localization.Get(settings.minutes);
    _seconds = localization.Get(settings.seconds);
}

std::string TimeUtils::Left(double seconds) const {
    if (std::isnan(seconds)) return std::string(NAN_TEXT);
    Split split = SplitTimeSpan(ToTimeSpan(seconds));
    std::string text;
    if (split.days > 0) text.append(fmt::format("{}{} ", split.days, _days));
    if (split.hours > 0) text.append(fmt::format("{}{} ", split.hours, _hours));
    // Minutes give way only when days and hours are both present: 90061 seconds (1d 1h 1m 1s)
    // gives "1d 1h ", while 86700 seconds has no hours and gives "1d 5m ".
    if (split.minutes > 0 && (split.days == 0 || split.hours == 0))
        text.append(fmt::format("{}{} ", split.minutes, _minutes));
    if (split.seconds > 0 && split.days == 0 && split.hours == 0)
        text.append(fmt::format("{}{}", split.seconds, _seconds));
    return text;
}

std::string TimeUtils::CombatLeft(double seconds) {
    if (std::isnan(seconds)) return std::string(NAN_TEXT);
    _time = ToTimeSpan(seconds);
    Split split = SplitTimeSpan(_time);
    if (split.days > 0) {
        if (split.hours > 0) return fmt::format("{}{} {}{}", split.days, _days, split.hours, _hours);
        return fmt::format("{}{}", split.days, _days);
    }
    if (split.hours > 0) {
        if (split.minutes > 0) return fmt::format("{}{} {}{}", split.hours, _hours, split.minutes, _minutes);
        return fmt::format("{}{}", split.hours, _hours);
    }
    // The seconds are left out and counted as one more minute: 125 seconds splits into 2 and 5 and
    // reads "3m".
    if (split.minutes > 0) return fmt::format("{}{}", split.minutes + 1, _minutes);
    return CombatSecondsLeft(split.seconds);
}

std::string TimeUtils::CombatSecondsLeft(int seconds) const {
    if (seconds <= FewSeconds) return fmt::format("{}{}", FewSeconds, _seconds);
    // The steps must stay in ascending order, as the first one not below `seconds` wins: 23 gives
    // "30s". From 51 to 59 none fits, and the text becomes one minute.
    for (int step : SecondSteps) {
        if (step >= seconds) return fmt::format("{}{}", step, _seconds);
    }
    return fmt::format("{}{}", 1, _minutes);
}

std::chrono::milliseconds TimeUtils::ToTimeSpan(double seconds) {
    double milliseconds = std::nearbyint(seconds * static_cast<double>(MillisecondsPerSecond));
    // Written as a negated "less than" so that infinity is refused too. It must come before the
    // cast, which is undefined for a double outside the range of 64 bits.
    if (!(std::abs(milliseconds) < LongestSpan))
        throw Engine::ArgumentOutOfRangeError(fmt::format("{} seconds is too long a time span", seconds));
    return std::chrono::milliseconds(static_cast<int64_t>(milliseconds));
}

// Division drops the rest below a second. For 93784 seconds: 1 day, 26 % 24 = 2 hours, 1563 % 60 =
// 3 minutes, 4 seconds.
TimeUtils::Split TimeUtils::SplitTimeSpan(std::chrono::milliseconds span) {
    // Each part keeps the span's sign, as time spans do.
    int64_t total = span.count() / MillisecondsPerSecond;
    return Split{
        .days = total / SecondsPerDay,
        .hours = static_cast<int>((total / SecondsPerHour) % HoursPerDay),
        .minutes = static_cast<int>((total / SecondsPerMinute) % SecondsPerMinute),
        .seconds = static_cast<int>(total % SecondsPerMinute),
    };
}

}  // namespace Utilities
