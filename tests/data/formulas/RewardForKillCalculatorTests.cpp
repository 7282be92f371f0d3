/*
 * Compares the calculator's kill rewards in a running game with amounts worked out from the
 * shelter's live income and divisor, so no coin total is written down here. The shelter and the
 * services are looked up in the scene at each use, which needs the game to have reached its ready
 * state first. The tests steer the reward through live state: the shelter's automated flag and
 * place number, the Rock card and the shared list of divisors. The last test goes the whole way
 * from a zombie's death to the loot and its label.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "combat/health/Health.h"
#include "data/cards/CardsController.h"
#include "data/formulas/RewardForKillCalculator.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/RewardForKillSettings.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/input/RewardEntity.h"
#include "field/level/HeadOffice.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "flows/DriverFlow.h"
#include "support/driver/GameProbe.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/formatting/BigIntegerExtensions.h"

// The coins of a kill, on the first level of the real game: its shelter is its only working factory, and the kill
// pays a share of the shelter's income once the shelter is automated.
namespace Testing {
namespace {

using Brennic::BigInteger;

class RewardForKillCalculatorTests : public DriverFlow {
protected:
    void SetUp() override { Do("ready"); }

    // Throws rather than asserts, because the fatal gtest assertions can only stand in functions
    // that return void.
    template <class T>
    T& Service() {
        T* service = GameProbe(driver.GetApplication()).Find<T>();
        if (!service) throw std::runtime_error("the game scene is not up");
        return *service;
    }
    Gameplay::Mine& Shelter() {
        return *Service<Gameplay::LevelReference>()
                    .GetValue()
                    ->GetHeadOffice()
                    ->GetObject()
                    .GetComponent<Gameplay::Mine>();
    }
    // The shelter's income over its divisor, cut to whole coins.
    BigInteger Share() {
        // The division is done in double and the conversion drops the fraction, so an income of
        // 100 over a divisor of 3 gives 33. The cut comes before the tier's factor is applied,
        // which is why the tests multiply the result of Share and not the raw quotient.
        Gameplay::Mine& shelter = Shelter();
        float divisor = Gameplay::RewardForKillSettings::GetInstance()->GetMinesMultiplier(shelter.GetNumberOnLevel());
        return BigInteger(shelter.GetIncome().convert_to<double>() / static_cast<double>(divisor));
    }
    BigInteger GetReward(int tier) { return Service<Gameplay::RewardForKillCalculator>().GetReward(tier); }
};

TEST_F(RewardForKillCalculatorTests, KillsPayNothingUntilAFactoryIsAutomated) {
    for (int tier : {1, 2, 5}) EXPECT_EQ(GetReward(tier), 0) << tier;
}

TEST_F(RewardForKillCalculatorTests, AKillPaysTheAutomatedFactoriesShareTimesItsTiersFactorRoundedHalfToEven) {
    Shelter().GetState()->SetAutomated(true);
    // With a share of 0 every comparison below would read 0 == 0 and prove nothing.
    ASSERT_GT(Share(), 0);
    struct Case {
        int tier;
        int factor;  // (tier - 1) * 7.5 + 15, halves to the even neighbour
    };
    // Tiers 2, 4 and 6 land on halves: 22.5 goes down to 22, 37.5 up to 38 and 52.5 down to 52.
    // Rounding halves upwards would give 23 and 53.
    for (const Case& c : {Case{1, 15}, Case{2, 22}, Case{3, 30}, Case{4, 38}, Case{6, 52}}) {
        EXPECT_EQ(GetReward(c.tier), Share() * c.factor) << "tier " << c.tier;
    }

    // The Rock card is read at every call.
    auto& cards = Service<Gameplay::CardsController>();
    cards.OpenCard(Gameplay::CardType::Rock);
    cards.GetCardData(Gameplay::CardType::Rock)->CurrentTier = 1;
    float rock = Service<Gameplay::CardsBalanceSettings>().GetIncomeIncreasingMultiplier(1);
    ASSERT_EQ(rock, 2.0f);
    EXPECT_EQ(GetReward(1), Share() * 30);
    // The card's 2 is applied before the rounding: 22.5 x 2 = 45. Rounding first would give 22 x 2
    // = 44.
    EXPECT_EQ(GetReward(2), Share() * 45);
}

TEST_F(RewardForKillCalculatorTests, ADivisorThatLeavesNoShareIsAnErrorAndAPlaceWithoutOneIsOutOfRange) {
    Gameplay::Mine& shelter = Shelter();
    shelter.GetState()->SetAutomated(true);
    // A reference into the shared settings, so the edit below reaches the calculator. The copy
    // puts the divisors back before the second half, which needs them intact.
    std::vector<float>& divisors = Gameplay::RewardForKillSettings::GetInstance()->minesMultipliers;
    const std::vector<float> listed = divisors;
    divisors[static_cast<size_t>(shelter.GetNumberOnLevel())] = 0;
    EXPECT_THROW((void)GetReward(1), Engine::InvalidOperationError);
    divisors = listed;
    // The size of the list is the first index past its end.
    shelter.SetNumberOnLevel(static_cast<int>(listed.size()));
    EXPECT_THROW((void)GetReward(1), Engine::ArgumentOutOfRangeError);
    shelter.SetNumberOnLevel(0);
}

TEST_F(RewardForKillCalculatorTests, AConqueredZombieOfCoinsLeavesTheKillRewardForItsTier) {
    Shelter().GetState()->SetAutomated(true);
    // The first coins zombie stands beyond the first border, at tier 2.
    Gameplay::LevelCell& cell = Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate({0, 15});
    Engine::SceneObject* zombie = cell.GetEntityObject();
    ASSERT_NE(zombie, nullptr);
    // Emptying the health only marks the kill; the game needs frames to act on it, hence the wait.
    zombie->GetComponent<Gameplay::Health>()->SetCurrentValue(0);
    Do("wait 0.5");
    // Asked from the cell again, because the loot has taken the zombie's place there and the old
    // pointer must not be used any more.
    auto* loot = cell.GetEntityObject()->GetComponent<Gameplay::RewardEntity>();
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(loot->GetRewardEntityParams().RewardType, Gameplay::RewardForKillType::SoftCurrency);
    // The factor of tier 2, as in the table above: 22.5 rounded to the even 22.
    EXPECT_EQ(loot->GetRewardEntityParams().BigIntegerCount, Share() * 22);
    // Its label reads the coins in their short form.
    Gameplay::UiLayerBridge* widgets =
        cell.GetEntityObject()->GetComponent<Gameplay::EntityLayerBridge>()->GetUiLayerBridge();
    ASSERT_NE(widgets, nullptr);
    EXPECT_EQ(widgets->GetObject().FindChild("Value")->GetComponent<Engine::Text>()->GetText(),
              Utilities::BigIntegerExtensions::ToShortString(Share() * 22));
    EXPECT_EQ(Ask("state")["errors"], 0);
}

}  // namespace
}  // namespace Testing
