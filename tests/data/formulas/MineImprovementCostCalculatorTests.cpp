#include <string>

#include <gtest/gtest.h>

#include "data/currencies/SoftCurrencySystem.h"
#include "data/formulas/MineImprovementCostCalculator.h"
#include "data/settings/MineBalanceSettings.h"
#include "data/settings/ReadSettings.h"
#include "engine/core/Errors.h"
#include "engine/di/IInitializable.h"
#include "loop/level/LevelProgress.h"
#include "loop/level/LevelsList.h"
#include "support/game/GameRunFixture.h"

namespace Gameplay {
namespace {

using Brennic::BigInteger;

// Water: 100 x e^(0.5 t), so one upgrade from tier 1 to 7 costs 164, 271, 448, 738, 1218, 2008, 3311 coins.
// Bands 1-4 and 5-8 below the top tier 8; the band from 9 on only marks where the last one ends.
// Fuel: 2^30 x e^(0.16 t), where single and double precision of 0.16 t part by hundreds of coins.
// Ammunition: the shipped curve, whose upgrades near the top cost about 10^26 coins.
constexpr const char* TestBalance = R"({
  "MaxTier": 8,
  "_costMultipliers": [
    {"Type": "Water", "CostMultiplier": {"x": 100.0, "y": 0.5}},
    {"Type": "Fuel", "CostMultiplier": {"x": 1073741824.0, "y": 0.16}},
    {"Type": "Ammunition", "CostMultiplier": {"x": 9000.0, "y": 0.16}},
    {"Type": "Metal", "CostMultiplier": {"x": 1.0e30, "y": 100.0}}
  ],
  "_multipliers": [{"Type": "Water", "_elementsByTier": [
    {"Tier": {"x": 1, "y": 4}, "MultiplierValue": "1"},
    {"Tier": {"x": 5, "y": 8}, "MultiplierValue": "3"},
    {"Tier": {"x": 9, "y": 2147483647}, "MultiplierValue": "9"}]}]
})";

// The coins of a run on the second level (the first would add the starting coins), and the calculator over them.
class MineImprovementCostCalculatorTests : public Testing::GameRunFixture {
protected:
    MineImprovementCostCalculatorTests() : balance(Testing::ReadSettings<MineBalanceSettings>(TestBalance)) {
        for (const char* level : {"templates/levels/Level01", "templates/levels/Level02"})
            levelsList.levels.emplace_back(level);
        GetPreferences().SetInt("ProgressLevel", 1);

        Engine::Container& game = StartRun([this](Engine::Container& c) {
            c.BindInstance(levelsList).AsSelf();
            c.BindInstance(balance).AsSelf();
            c.Bind<SoftCurrencySystem>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
            c.Bind<LevelProgress>().AsSelf();
            c.Bind<MineImprovementCostCalculator>().AsSelf();
        });
        _app.RunFrames(1);
        coins = &game.Resolve<SoftCurrencySystem>();
        calculator = &game.Resolve<MineImprovementCostCalculator>();
    }

    void SetCoins(int amount) {
        coins->Take(coins->Get());
        coins->Add(amount);
    }

    LevelsList levelsList;
    MineBalanceSettings balance;
    SoftCurrencySystem* coins = nullptr;
    MineImprovementCostCalculator* calculator = nullptr;
};

TEST_F(MineImprovementCostCalculatorTests, TheCostCurveIsTruncatedWithItsExponentInSinglePrecision) {
    for (auto [tier, cost] : {std::pair{1, 164}, {2, 271}, {4, 738}, {7, 3311}}) {
        EXPECT_EQ(calculator->GetCost(SpecialResourceType::Water, tier), cost) << tier;
    }
    // 0.16 x 10 in double precision would give 5318277879.
    EXPECT_EQ(calculator->GetCost(SpecialResourceType::Fuel, 10), BigInteger(5318277562LL));
    // Far beyond 64 bits, every bit of the double is kept.
    EXPECT_EQ(Brennic::ToDecimal(calculator->GetCost(SpecialResourceType::Ammunition, 320)),
              "154923984292608253810966528");
    EXPECT_THROW((void)calculator->GetCost(SpecialResourceType::Metal, 10), Engine::ArgumentOutOfRangeError)
        << "e^1000 is no number of coins";
    EXPECT_THROW((void)calculator->GetCost(SpecialResourceType::Food, 1), Engine::InvalidOperationError)
        << "a resource without a cost curve";
}

TEST_F(MineImprovementCostCalculatorTests, ARunBuysWhatTheCoinsCoverUpToTheNextBandOrTheTopTier) {
    struct Case {
        int tier;
        int coins;
        int tiers;
        int need;
    };
    const Case cases[] = {
        {1, 100, 0, 164},       // not even one: the price of one
        {1, 164, 1, 164},       //
        {1, 434, 1, 164},       // one coin short of the second
        {1, 435, 2, 435},       //
        {1, 1000000, 4, 1621},  // up to 5, the first tier of the next band, and no further
        {3, 1000000, 2, 1186},  //
        {5, 1000000, 3, 6537},  // the band runs to 9, but 8 is the top tier
        {7, 1000000, 1, 3311},  //
        {8, 1000000, 0, 0},     // at the top there is nothing to buy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.tier << ", " << c.coins << " coins");
        SetCoins(c.coins);
        int tiers = -1;
        BigInteger need = -1;
        calculator->GetAvailableCostAndNumberTiers(SpecialResourceType::Water, c.tier, tiers, need);
        EXPECT_EQ(tiers, c.tiers);
        EXPECT_EQ(need, c.need);
        EXPECT_EQ(coins->Get(), c.coins) << "asking takes nothing";
    }
}

}  // namespace
}  // namespace Gameplay
