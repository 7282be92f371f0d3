/*
 * Checks the two ways TimeUtils writes a duration: Left, which counts down in detail, and
 * CombatLeft, which rounds up to coarse steps. The fixture writes English and Russian unit words
 * and selects English before a test makes its TimeUtils; that order matters, because the words are
 * fixed at construction.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Localization.h"
#include "engine/core/Errors.h"
#include "support/fixtures/TestApplication.h"
#include "utilities/formatting/TimeLocalizationSettings.h"
#include "utilities/formatting/TimeUtils.h"

namespace Utilities {
namespace {

class TimeUtilsTests : public ::testing::Test {
protected:
    TimeUtilsTests() {
        folder.Write("strings/en.json",
                     R"({"time.days": "d", "time.hours": "h", "time.minutes": "m", "time.seconds": "s"})");
        folder.Write("strings/ru.json",
                     R"({"time.days": "д", "time.hours": "ч", "time.minutes": "м", "time.seconds": "с"})");
        GetLocalization().SetLanguage("en");
    }

    Engine::Localization& GetLocalization() { return application.Get().GetStatic<Engine::Localization>(); }

    Testing::ScratchFolder folder;
    Testing::TestApplication application{folder.GetPath()};
    TimeLocalizationSettings settings;
};

TEST_F(TimeUtilsTests, LeftShowsTheLargestUnitsAndDropsTheSmallOnesBehindThem) {
    TimeUtils time(settings);
    struct Case {
        double seconds;
        std::string text;
    };
    // Seconds are dropped once hours show (3725 is 1h 2m 5s), and minutes once both days and hours
    // do. A unit that is zero is skipped, so 86700 gives days and minutes. Every word but the one
    // for seconds brings a space, which stays at the end of the text.
    for (const auto& [seconds, text] : {
             Case{3725, "1h 2m "},
             Case{90061, "1d 1h "},
             Case{86700, "1d 5m "},
             Case{3600, "1h "},
             Case{125, "2m 5s"},
             Case{45, "45s"},
             Case{45.4, "45s"},
             Case{59.9996, "1m "},
             Case{0, ""},
             Case{-30, ""},
             Case{std::nan(""), "NaN"},
         }) {
        EXPECT_EQ(time.Left(seconds), text) << seconds;
    }
}

TEST_F(TimeUtilsTests, CombatLeftRoundsUpToACoarseStep) {
    TimeUtils time(settings);
    struct Case {
        double seconds;
        std::string text;
    };
    // The fraction goes before the step up, so 40.9 stays at 40s. Between a minute and an hour the
    // text is the whole minutes plus one: 60 gives 1 + 1 = 2m, 3599 gives 59 + 1 = 60m. From an
    // hour on nothing is added, and 90061 loses its last minute and second.
    for (const auto& [seconds, text] : {
             Case{0, "5s"},
             Case{3, "5s"},
             Case{5, "5s"},
             Case{6, "10s"},
             Case{10, "10s"},
             Case{11, "20s"},
             Case{40.9, "40s"},
             Case{41, "50s"},
             Case{50, "50s"},
             Case{51, "1m"},
             Case{55, "1m"},
             Case{60, "2m"},
             Case{61, "2m"},
             Case{3599, "60m"},
             Case{3600, "1h"},
             Case{3660, "1h 1m"},
             Case{86400, "1d"},
             Case{90061, "1d 1h"},
             Case{std::nan(""), "NaN"},
         }) {
        EXPECT_EQ(time.CombatLeft(seconds), text) << seconds;
    }
}

TEST_F(TimeUtilsTests, UnitWordsAreTheLanguageOfTheMomentTheServiceWasMade) {
    TimeUtils english(settings);
    GetLocalization().SetLanguage("ru");
    // Made before the switch, this instance keeps its English words.
    EXPECT_EQ(english.Left(3725), "1h 2m ");
    TimeUtils russian(settings);
    EXPECT_EQ(russian.Left(3725), "1ч 2м ");
    EXPECT_EQ(russian.CombatLeft(12), "20с");
}

TEST_F(TimeUtilsTests, ADurationBeyondAnyTimeSpanIsRefused) {
    TimeUtils time(settings);
    // Minus infinity is refused as well, although an ordinary negative duration such as -30 gives
    // an empty text.
    for (double seconds : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 1e300}) {
        EXPECT_THROW((void)time.Left(seconds), Engine::ArgumentOutOfRangeError) << seconds;
        EXPECT_THROW((void)time.CombatLeft(seconds), Engine::ArgumentOutOfRangeError) << seconds;
    }
    // Days are the largest unit, so they simply go on counting.
    EXPECT_EQ(time.Left(400 * 86400.0), "400d ");
}

}  // namespace
}  // namespace Utilities
