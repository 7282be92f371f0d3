// The head-up display's currency counters and level label, over the real currencies and level.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/scene/SceneObject.h"
#include "framework/numbers/BigInteger.h"
#include "support/fixtures/TestApplication.h"
#include "ui/hud/SoftCurrencyCounter.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay::Testing {
namespace {

using Brennic::BigInteger;

// Game time of one frame, the unit in which the tests allow a count some slack at its end.
constexpr double Frame = ::Testing::TestApplication::FrameStep;

// A shown amount below a hundred thousand, read back.
long long ReadWhole(std::string text) {
    // The parser stops at the first character that is no digit, so "1,234" would read as 1 with
    // its comma left in.
    std::erase(text, ',');
    return std::stoll(text);
}

class CurrencyCountersTests : public HudFixture {
protected:
    // What the text shows at each frame for `seconds` of game time.
    std::vector<std::string> Record(const Engine::SceneObject& counter, double seconds) {
        std::vector<std::string> shown;
        // The end is set half a frame early so that rounding in the summed clock cannot add or
        // drop a frame. For two frames it lies at 1.5: the loop runs at 0 and at 1, and stops at
        // 2.
        for (double end = Now() + seconds - Frame / 2; Now() < end;) {
            _app.RunFrames(1);
            // Read after the frame, so the first entry is already one frame past the call.
            shown.push_back(TextOf(counter));
        }
        return shown;
    }
};

constexpr const char* CoinCounter =
    R"({"name": "Coins", "components": [{"type": "Text"}, {"type": "SoftCurrencyCounter"}]})";

TEST_F(CurrencyCountersTests, ACoinChangeShowsTheOldAmountAtOnceThenCountsUpForHalfASecondAndEndsExactly) {
    Store("100");
    Start();
    Engine::SceneObject& counter = Make(CoinCounter);
    // Longer than the half-second count, so the first count is over before the real change is
    // made.
    _app.RunSeconds(0.6);
    ASSERT_EQ(TextOf(counter), "100") << "the first amount is counted to as well";

    Get<SoftCurrencySystem>().Add(BigInteger(100));
    // No frame has run since the change, so the old amount has to be written by the change itself.
    EXPECT_EQ(TextOf(counter), "100");
    // Two frames more than the count lasts, so that its end is surely in the record.
    std::vector<std::string> shown = Record(counter, 0.5 + 2 * Frame);
    ASSERT_GE(shown.size(), 30u);
    long long previous = 100;
    // The last three entries are left out, since the count may have arrived by then: of 32
    // entries, 0 to 28 are checked. The 3 is added on the left because subtracting it from an
    // unsigned size could wrap round.
    for (size_t frame = 0; frame + 3 < shown.size(); ++frame) {
        long long value = ReadWhole(shown[frame]);
        EXPECT_GE(value, previous) << "frame " << frame;
        EXPECT_LT(value, 200) << "frame " << frame << ": still counting";
        previous = value;
    }
    // Half the time from 100 to 200 should give about 150, and the bounds allow 20 either way.
    long long middle = ReadWhole(shown[shown.size() / 2]);
    EXPECT_GT(middle, 130);
    EXPECT_LT(middle, 170) << "the count is even in time";
    EXPECT_EQ(shown.back(), "200");
    EXPECT_EQ(Record(counter, 0.2).back(), "200");
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(CurrencyCountersTests, AChangeDuringACountRestartsItFromThePreviousTargetAndASwitchedOffCounterJumps) {
    Store("100");
    Start();
    Engine::SceneObject& counter = Make(CoinCounter);
    _app.RunSeconds(0.6);
    SoftCurrencySystem& coins = Get<SoftCurrencySystem>();

    coins.Add(BigInteger(100));
    // About half way through, so the text stands between 100 and 200 when the next change comes.
    _app.RunSeconds(0.25);
    ASSERT_NE(TextOf(counter), "200");
    // The target becomes 200 + 300 = 500, and the new count starts from 200, the target it
    // replaces.
    coins.Add(BigInteger(300));
    EXPECT_EQ(TextOf(counter), "200") << "not the amount the count had reached";
    std::vector<std::string> shown = Record(counter, 0.5 + 2 * Frame);
    EXPECT_GE(ReadWhole(shown.front()), 200);
    EXPECT_EQ(shown.back(), "500");

    // The target falls to 500 - 450 = 50, and the count is cut off after a fifth of its time, far
    // from its end.
    coins.Take(BigInteger(450));
    _app.RunSeconds(0.1);
    counter.GetComponent<SoftCurrencyCounter>()->SetEnabled(false);
    // Read without running a frame: switching off has to write the target itself, as no later
    // update would finish the count.
    EXPECT_EQ(TextOf(counter), "50");
    // The balance is now 1,000,050, which the short form rounds to "1 M".
    coins.Add(BigInteger(1'000'000));
    EXPECT_EQ(TextOf(counter), "1 M") << "a switched-off counter shows the new amount at once";
}

TEST_F(CurrencyCountersTests, AnAmountBeyondTheCountsPrecisionRangeIsShownAtOnce) {
    Store("5");
    Start();
    Engine::SceneObject& counter = Make(CoinCounter);
    _app.RunSeconds(0.6);
    // The largest double lies just under 2 to the power 1024, so this amount cannot be turned into
    // a finite one to count with.
    BigInteger huge = BigInteger(1) << 1100;  // beyond every double
    Get<SoftCurrencySystem>().Add(huge);
    // One frame is far less than the half second a count takes, so the full amount can be there
    // only if no count was run.
    _app.RunFrames(1);
    EXPECT_EQ(TextOf(counter), Utilities::BigIntegerExtensions::ToShortString(huge + 5));
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

// Pills and banknotes: the same counter over two currencies.
class IntCountersTests : public CurrencyCountersTests, public ::testing::WithParamInterface<const char*> {
protected:
    // The test's parameter is the component's type name; it picks the currency that counter shows,
    // and any name but the first falls to the hard currency.
    IIntResourceSystem& GetCurrency() {
        if (std::string(GetParam()) == "UpgradeCurrencyCounter") return Get<UpgradeCurrencySystem>();
        return Get<HardCurrencySystem>();
    }
    Engine::SceneObject& MakeCounter() {
        // In the format string doubled braces come out as single ones, and only the lone pair
        // takes the component's name.
        return Make(
            fmt::format(R"({{"name": "Counter", "components": [{{"type": "Text"}}, {{"type": "{}"}}]}})", GetParam()));
    }
};

TEST_P(IntCountersTests, AGrantPlaysTheRefillSoundOnceAndCountsUpForHalfASecond) {
    Start();
    Engine::SceneObject& counter = MakeCounter();
    _app.RunSeconds(1);
    EXPECT_EQ(TextOf(counter), "0");
    // The fixture's refill sound rings long enough for earlier plays to be still sounding, so this
    // number adds up over the test: 1 here, 2 after the grant.
    EXPECT_EQ(CountPlayingEffects(), 1) << "the first display plays it too";

    GetCurrency().Add(15);
    std::vector<std::string> shown = Record(counter, 0.5 + 2 * Frame);
    int previous = 0;
    for (const std::string& text : shown) {
        int value = std::stoi(text);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 15);
        previous = value;
    }
    // Only strictly between the ends is asked here, with no demand that the count be even in time.
    int quarter = std::stoi(shown[shown.size() / 2]);
    EXPECT_GT(quarter, 0);
    EXPECT_LT(quarter, 15) << "half way through it is still counting";
    EXPECT_EQ(shown.back(), "15");
    // The extra time lets a late second play show up in the number of voices.
    _app.RunSeconds(0.5);
    EXPECT_EQ(CountPlayingEffects(), 2) << "one refill sound for the grant";
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_P(IntCountersTests, AChangeDuringACountGoesOnFromWhereItStandsAndASwitchedOffCounterJumps) {
    Start();
    Engine::SceneObject& counter = MakeCounter();
    _app.RunSeconds(0.6);
    GetCurrency().Add(100);
    _app.RunSeconds(0.25);
    // Kept before the next change, as the point from which the count has to go on.
    int reached = std::stoi(TextOf(counter));
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 100);
    // The new target is 100 - 60 = 40, while the text still stands at the amount reached.
    GetCurrency().Take(60);
    std::vector<std::string> shown = Record(counter, 0.5 + 2 * Frame);
    // The first entry is one frame after the change, so the margin of 10 leaves room for that
    // frame's step.
    EXPECT_NEAR(std::stoi(shown.front()), reached, 10) << "no jump to 0 or to 100";
    EXPECT_EQ(shown.back(), "40");

    // The target is 40 + 7 = 47, and the object is switched off before any frame can count towards
    // it.
    GetCurrency().Add(7);
    counter.SetActive(false);
    EXPECT_EQ(TextOf(counter), "47");
    counter.SetActive(true);
    // Two frames are too few to finish a count, so one started again by switching on would be
    // caught short of 47.
    _app.RunFrames(2);
    EXPECT_EQ(TextOf(counter), "47");
}

TEST_P(IntCountersTests, ADestroyedCounterNoLongerListens) {
    Start();
    Engine::SceneObject& counter = MakeCounter();
    _app.RunSeconds(0.6);
    counter.Destroy();
    _app.RunFrames(1);
    // A listener left behind would be called here for an object that is gone. The currency must
    // still take the amount, with nothing logged.
    GetCurrency().Add(3);
    _app.RunSeconds(0.6);
    EXPECT_EQ(GetCurrency().Get(), 3);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(PillsAndBanknotes, IntCountersTests,
                         ::testing::Values("UpgradeCurrencyCounter", "HardCurrencyCounter"));

TEST_F(CurrencyCountersTests, TheLevelLabelShowsTheLevelFromOneAndFollowsEveryCompletion) {
    // The fixture stores the level counted from zero, so 3 is written as 2 and the label has to
    // add the one back.
    Store("0", 3);
    Start();
    Engine::SceneObject& label =
        Make(R"({"name": "Level", "components": [{"type": "Text"}, {"type": "LevelIndexLabel"}]})");
    EXPECT_EQ(TextOf(label), "3");
    // Opening and completing are separate steps, and the label is read after each to show which
    // one moves it.
    Get<LevelProgress>().OpenNextLevel();
    EXPECT_EQ(TextOf(label), "3") << "the next level opens first; the label follows the completion";
    Get<LevelProgress>().LevelComplete();
    EXPECT_EQ(TextOf(label), "4");
}

TEST_F(CurrencyCountersTests, ACounterWithoutATextSaysSoWhenItIsMade) {
    Start();
    (void)Make(R"({"name": "Bare", "components": [{"type": "LevelIndexLabel"}]})");
    // Stops the test if nothing was logged, as the next check reads the first error.
    ASSERT_EQ(_app.GetLog().GetErrorCount(), 1);
    EXPECT_NE(_app.GetLog().GetErrors().front().find("\"Bare\" has no Text"), std::string::npos)
        << _app.GetLog().GetErrors().front();
}

}  // namespace
}  // namespace Gameplay::Testing
