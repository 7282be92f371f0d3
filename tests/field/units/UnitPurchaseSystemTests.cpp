/*
 * Follows the purchase of a unit from the press of the button to the charge. Purchase starts a
 * spawn and returns; the coins are taken and the stored count goes up once the spawner stands, so
 * the tests look at the state both while IsPurchasing holds and after it ends. The stored count
 * gives the purchase tier, which in turn sets the free tier of the spawning system one below it,
 * but not under 1.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "field/spawning/SpawningFixture.h"

namespace Gameplay::Testing {
namespace {

using Brennic::BigInteger;
using Brennic::ResourceType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class UnitPurchaseSystemTests : public SpawningFixture {
protected:
    [[nodiscard]] UnitPurchaseSystem& GetPurchases() { return Get<UnitPurchaseSystem>(); }
    void SetCoins(const BigInteger& coins) {
        Get<Brennic::ResourcesSystem>().GetBigInt().Set(ResourceType::SoftCurrency, coins);
    }
    [[nodiscard]] int GetStoredPurchases() {
        return Get<Brennic::ResourcesSystem>().GetInt().Get(ResourceType::PurchasedUnits);
    }
    // Presses the button and waits for the purchase to end.
    void Buy() {
        // Says nothing about success: a purchase that is refused or cancelled also ends the wait,
        // so callers check coins, count or cells.
        GetPurchases().Purchase();
        EXPECT_TRUE(RunUntil([&] { return !GetPurchases().IsPurchasing(); }));
    }
};

TEST_F(UnitPurchaseSystemTests, EveryEightPurchasesRaiseTheTierAndTheFreeUnitsFollowOneBelow) {
    Start(1);
    // 2 to the power of 64 coins, so that the rising price does not stop any of the 17 purchases.
    SetCoins(BigInteger(1) << 64);
    struct Seen {
        int tier;
        int progress;
        int freeTier;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // The state before the first purchase, which makes the list 18 entries long, for counts 0 to
    // 17.
    seen.push_back(
        {GetPurchases().GetCurrentTier(), GetPurchases().GetCurrentTierProgress(), GetSpawning().GetUnitTier()});
    for (int purchase = 1; purchase <= 17; ++purchase) {
        Buy();
        seen.push_back(
            {GetPurchases().GetCurrentTier(), GetPurchases().GetCurrentTierProgress(), GetSpawning().GetUnitTier()});
    }
    std::vector<Seen> expected;
    // After 8 purchases the tier is 8 / 8 + 1 = 2 with progress 0, and the free tier is still 1.
    // After 16 the tier is 3 and the free tier becomes 2.
    for (int count = 0; count <= 17; ++count) expected.push_back({count / 8 + 1, count % 8, count < 16 ? 1 : 2});
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(GetStoredPurchases(), 17);

    // Each spawner has the tier shown when it was bought.
    std::vector<int> tiers;
    for (LevelCell* cell : GetGrid().GetCellList())
        if (UnitSpawner* spawner = SpawnerOn<UnitSpawner>(*cell)) tiers.push_back(spawner->GetTier());
    // Purchases 1 to 8 are made at tier 1, 9 to 16 at tier 2 and the 17th at tier 3: the purchase
    // that completes a step still gets the old tier.
    EXPECT_EQ(std::count(tiers.begin(), tiers.end(), 1), 8);
    EXPECT_EQ(std::count(tiers.begin(), tiers.end(), 2), 8);
    EXPECT_EQ(std::count(tiers.begin(), tiers.end(), 3), 1);
}

TEST_F(UnitPurchaseSystemTests, AStartSetsTheFreeTierFromThePurchasesStored) {
    GetPreferences().SetInt("PurchasedUnits", 24);
    Start(1);
    // 24 / 8 + 1 = 4, and the free tier is one below.
    EXPECT_EQ(GetPurchases().GetCurrentTier(), 4);
    EXPECT_EQ(GetSpawning().GetUnitTier(), 3);
}

TEST_F(UnitPurchaseSystemTests, APurchaseChargesThePriceShownAndTwoQuickTapsBuyOneUnit) {
    Start(1);
    SetCoins(100);
    int changes = 0;
    GetPurchases().OnNumberChanged.Subscribe([&] { ++changes; });
    ASSERT_EQ(GetPurchases().GetUnitPrice(), 8);

    GetPurchases().Purchase();
    // Comes while the first purchase is still running and is ignored.
    GetPurchases().Purchase();
    EXPECT_TRUE(GetPurchases().IsPurchasing()) << "the spawner's template is still on its way";
    EXPECT_EQ(GetCoins().Get(), 100) << "the price is taken once the spawner stands";
    ASSERT_TRUE(RunUntil([&] { return !GetPurchases().IsPurchasing(); }));
    // 100 - 8 = 92. The second unit costs 32, which leaves the 60 checked further down.
    EXPECT_EQ(GetCoins().Get(), 92);
    EXPECT_THAT(CellsOf(ObjectType::Spawner), ElementsAre(glm::ivec2(4, 0)));
    EXPECT_EQ(GetUnits().GetUnitsCount(), 1);
    EXPECT_EQ(GetStoredPurchases(), 1);
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(GetPurchases().GetUnitPrice(), 32);
    Buy();
    EXPECT_EQ(GetCoins().Get(), 60);
    EXPECT_EQ(GetUnits().GetUnitsCount(), 2);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(UnitPurchaseSystemTests, APurchaseWithoutTheCoinsOrWithoutAFreeCellTakesNothing) {
    Start(1, 2);
    // One coin short of the first price, 8.
    SetCoins(7);
    EXPECT_FALSE(GetPurchases().Enought());
    GetPurchases().Purchase();
    // Refused at once, without a frame having run.
    EXPECT_FALSE(GetPurchases().IsPurchasing());

    SetCoins(8);
    EXPECT_TRUE(GetPurchases().Enought());
    // The coins are there now, but there is no cell to spawn on.
    Block(0, 1);
    Buy();
    EXPECT_EQ(GetCoins().Get(), 8);
    EXPECT_EQ(GetStoredPurchases(), 0);
    EXPECT_EQ(GetUnits().GetUnitsCount(), 0);

    // The failed purchase left the button free.
    Cell(0, 1).ClearCell();
    Buy();
    EXPECT_EQ(GetCoins().Get(), 0);
    EXPECT_NE(SpawnerOn(Cell(0, 1)), nullptr);
}

TEST_F(UnitPurchaseSystemTests, CoinsSpentWhileTheSpawnerIsOnItsWayCancelThePurchaseAndNeverGoNegative) {
    Start(1);
    SetCoins(10);
    GetPurchases().Purchase();
    // Leaves 5 coins. The 10 at the press covered the price of 8, but the check at the charge no
    // longer passes.
    GetCoins().Take(5);
    ASSERT_TRUE(RunUntil([&] { return !GetPurchases().IsPurchasing(); }));
    // One more frame, for the spawner taken back to leave its cell.
    _app.RunFrames(1);
    EXPECT_EQ(GetCoins().Get(), 5);
    EXPECT_EQ(GetStoredPurchases(), 0);
    EXPECT_TRUE(CellsOf(ObjectType::Spawner).empty()) << "the spawner is taken back";
    EXPECT_EQ(GetUnits().GetUnitsCount(), 0);
    EXPECT_FALSE(GetGrid().IsReserved(Cell(4, 0)));
}

TEST_F(UnitPurchaseSystemTests, APurchaseRunningWhenTheLevelChangesNeitherChargesNorStays) {
    // The game's own order of resets, and the purchase's alone (were the spawning to be reset later).
    for (bool spawningReset : {true, false}) {
        SCOPED_TRACE(spawningReset ? "everything reset" : "the purchase reset alone");
        Restart();
        Start(1);
        SetCoins(100);
        GetPurchases().Purchase();
        // The spawner is still on its way here, so the running purchase has to notice the reset
        // when its spawn ends.
        GetPurchases().Reset();
        if (spawningReset) {
            GetUnits().Reset();
            GetSpawning().Reset();
        }
        int changes = 0;
        // Subscribed after the reset, because a reset announces a change of its own.
        GetPurchases().OnNumberChanged.Subscribe([&] { ++changes; });
        ASSERT_TRUE(RunUntil([&] { return !GetPurchases().IsPurchasing(); }));
        _app.RunFrames(1);
        EXPECT_EQ(GetCoins().Get(), 100);
        EXPECT_EQ(GetStoredPurchases(), 0);
        EXPECT_EQ(changes, 0);
        EXPECT_TRUE(CellsOf(ObjectType::Spawner).empty());
        EXPECT_EQ(GetUnits().GetUnitsCount(), 0);
    }
}

TEST_F(UnitPurchaseSystemTests, AResetReturnsTheCountBoughtToZero) {
    GetPreferences().SetInt("PurchasedUnits", 9);
    Start(1);
    int changes = 0;
    GetPurchases().OnNumberChanged.Subscribe([&] { ++changes; });
    GetPurchases().Reset();
    // The 9 stored purchases had made the tier 2; a count of 0 brings it back to 1.
    EXPECT_EQ(GetPurchases().GetNumberOfUnitsPurchased(), 0);
    EXPECT_EQ(GetPurchases().GetCurrentTier(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(UnitPurchaseSystemTests, AStepOfNoPurchasesIsAClearError) {
    // The tier is the count divided by this step, so zero has no answer.
    quantitativeUnitSettings.numberOfUnitsBeforeIncreasingTier = 0;
    Start(1);
    // Caught by hand because the message is checked too: it has to name the setting at fault.
    try {
        static_cast<void>(GetPurchases().GetCurrentTier());
        ADD_FAILURE() << "accepted";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_THAT(error.what(), HasSubstr("NumberOfUnitsBeforeIncreasingTier"));
    }
}

}  // namespace
}  // namespace Gameplay::Testing
