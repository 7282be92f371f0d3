/*
 * Follows the coins, a big-integer balance paired with a total of what was earned on the level.
 * Adding raises both, taking lowers only the balance, and a reset empties both. The total also
 * decides whether the first level hands out its starting coins, so several tests prepare the
 * stored level and total before the services start. Others restart over the same preferences to
 * see what lasts.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loop/level/GameServicesFixture.h"

namespace Gameplay::Testing {
namespace {

using Brennic::BigInteger;
using ::testing::ElementsAre;

BigInteger Parse(const std::string& decimal) {
    BigInteger value;
    // A failed parse is reported but does not stop the test.
    EXPECT_TRUE(Brennic::TryParseDecimal(decimal, value)) << decimal;
    return value;
}

class SoftCurrencySystemTests : public GameServicesFixture {
protected:
    // A run on the 1-based level `levelIndex`, over whatever coins are stored.
    SoftCurrencySystem& StartOnLevel(int levelIndex) {
        // Progress is stored from 0, so level 1 is written as 0. It has to be written before
        // Start, since the starting coins are decided while the services come up.
        GetPreferences().SetInt("ProgressLevel", levelIndex - 1);
        Start();
        return Get<SoftCurrencySystem>();
    }
};

TEST_F(SoftCurrencySystemTests, AFirstStartOnTheFirstLevelGivesFiveCoinsOnlyOnce) {
    SoftCurrencySystem& coins = StartOnLevel(1);
    EXPECT_EQ(coins.Get(), 5);
    EXPECT_EQ(coins.GetTotal(), 5);
    EXPECT_EQ(GetPreferences().GetString("SoftCurrency"), "5");
    EXPECT_EQ(GetPreferences().GetString("SoftCurrencyTotal"), "5");

    // Spending everything leaves a balance of 0 but a total of 5. The restart must therefore go by
    // the total, or the coins would be given again.
    coins.Take(5);
    StartAgain();
    EXPECT_EQ(Get<SoftCurrencySystem>().Get(), 0) << "the level's total shows the coins were given";
    EXPECT_EQ(Get<SoftCurrencySystem>().GetTotal(), 5);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(SoftCurrencySystemTests, NoStartingCoinsOnLaterLevelsOrAfterEarningsOnTheFirst) {
    struct Case {
        int levelIndex;
        const char* storedTotal;
        int coins;
        int total;
    };
    // The first two cases have no earnings but are past the first level. The last is on the first
    // level with a total of 3, which alone is enough to withhold the coins.
    const Case cases[] = {{2, "0", 0, 0}, {7, "0", 0, 0}, {1, "3", 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.levelIndex << ", total " << c.storedTotal);
        // The order matters: the old run ends, its preferences are wiped, and only then is the
        // case's total stored for the next start to read.
        Restart();
        GetPreferences().DeleteAll();
        GetPreferences().SetString("SoftCurrencyTotal", c.storedTotal);
        SoftCurrencySystem& coins = StartOnLevel(c.levelIndex);
        EXPECT_EQ(coins.Get(), c.coins);
        EXPECT_EQ(coins.GetTotal(), c.total);
    }
}

TEST_F(SoftCurrencySystemTests, TakingLowersTheBalanceAloneWhileAddingRaisesBoth) {
    SoftCurrencySystem& coins = StartOnLevel(2);
    coins.Add(40);
    EXPECT_EQ(coins.Get(), 40);
    EXPECT_EQ(coins.GetTotal(), 40);
    coins.Take(15);
    EXPECT_EQ(coins.Get(), 25);
    EXPECT_EQ(coins.GetTotal(), 40);
    EXPECT_TRUE(coins.Enough(25));
    EXPECT_FALSE(coins.Enough(26));
    EXPECT_TRUE(coins.Enough(0));

    // The refused Add logs one line for the balance and one for the total, the refused Take only
    // one for the balance, which makes three.
    coins.Add(-5);
    coins.Take(-5);
    EXPECT_EQ(coins.Get(), 25);
    EXPECT_EQ(coins.GetTotal(), 40);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 3) << "a refused amount is one error line for each value it would change";
}

TEST_F(SoftCurrencySystemTests, ALevelChangeEmptiesBothCoinValuesAndLeavesEveryOtherValue) {
    SoftCurrencySystem& coins = StartOnLevel(1);
    // The total now stands at 25, the 5 starting coins and these 20, so the reset has something to
    // clear in both values.
    coins.Add(20);
    Get<UpgradeCurrencySystem>().Add(30);
    Get<HardCurrencySystem>().Add(4);
    GetValues().GetInt().Set(Brennic::ResourceType::PurchasedUnits, 3);
    GetValues().GetFloat().Set(Brennic::ResourceType::SpawningTimer, 2.5f);

    // What the level change does to the currencies and the progress.
    coins.Reset();
    // The progress has to move on as well: with the total back at 0, a restart on the first level
    // would hand out five coins again.
    Get<LevelProgress>().OpenNextLevel();
    EXPECT_EQ(coins.Get(), 0);
    EXPECT_EQ(coins.GetTotal(), 0);

    StartAgain();
    EXPECT_EQ(Get<SoftCurrencySystem>().Get(), 0) << "no starting coins on the second level";
    EXPECT_EQ(Get<SoftCurrencySystem>().GetTotal(), 0);
    EXPECT_EQ(Get<UpgradeCurrencySystem>().Get(), 30);
    EXPECT_EQ(Get<HardCurrencySystem>().Get(), 4);
    EXPECT_EQ(GetValues().GetInt().Get(Brennic::ResourceType::PurchasedUnits), 3);
    EXPECT_EQ(GetValues().GetFloat().Get(Brennic::ResourceType::SpawningTimer), 2.5f);
}

TEST_F(SoftCurrencySystemTests, AmountsBeyondSixtyFourBitsAreAddedComparedAndKeptAcrossARestart) {
    // The 7 in the lowest digit would be lost if the amount passed through a double.
    const BigInteger large = Parse("1267650600228229401496703205383");  // 2^100 + 7
    SoftCurrencySystem& coins = StartOnLevel(2);
    coins.Add(large);
    coins.Add(large);
    EXPECT_TRUE(coins.Enough(large * 2));
    // One coin more than the balance must fail, which shows that the comparison is exact at this
    // size.
    EXPECT_FALSE(coins.Enough(large * 2 + 1));
    coins.Take(large);
    EXPECT_EQ(coins.Get(), large);
    EXPECT_EQ(GetPreferences().GetString("SoftCurrency"), "1267650600228229401496703205383");

    StartAgain();
    EXPECT_EQ(Get<SoftCurrencySystem>().Get(), large);
    EXPECT_EQ(Get<SoftCurrencySystem>().GetTotal(), large * 2);
    EXPECT_TRUE(Get<SoftCurrencySystem>().Enough(large));
    EXPECT_FALSE(Get<SoftCurrencySystem>().Enough(large + 1));
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

struct CoinCounter {
    void Show(const BigInteger& coins) { shown.push_back(Brennic::ToDecimal(coins)); }
    std::vector<std::string> shown;
};

TEST_F(SoftCurrencySystemTests, SubscribersHearEachNewBalanceUntilTheyLeaveButNotTheTotal) {
    SoftCurrencySystem& coins = StartOnLevel(2);
    CoinCounter counter;
    std::vector<std::string> heard;
    // Both ways to subscribe are used side by side, a member function on an object and a callable
    // with an address as its key, and they must hear the same values.
    coins.Subscribe(&counter, &CoinCounter::Show);
    coins.Subscribe(&heard, [&heard](const BigInteger& value) { heard.push_back(Brennic::ToDecimal(value)); });

    coins.Add(10);
    coins.Take(4);
    // Adding and resetting change the total as well, yet each of the three calls is heard once,
    // with the balance: 10, 10 - 4 = 6, then 0.
    coins.Reset();
    EXPECT_THAT(heard, ElementsAre("10", "6", "0"));
    EXPECT_EQ(counter.shown, heard);

    // Each subscriber leaves in the form it joined: by object and method, or by key alone.
    coins.Unsubscribe(&counter, &CoinCounter::Show);
    coins.Unsubscribe(&heard);
    coins.Add(1);
    EXPECT_THAT(heard, ElementsAre("10", "6", "0"));
    EXPECT_EQ(counter.shown.size(), 3u);
}

}  // namespace
}  // namespace Gameplay::Testing
