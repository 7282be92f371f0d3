/*
 * Reads small JSON texts into the balance settings and checks what the lookups answer for rows
 * that are present, repeated or missing. Chest and unit tier lookups fall back to a default, while
 * kill reward divisors throw for a place outside their list.
 */
#include <gtest/gtest.h>

#include "data/settings/ChestsSettings.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "data/settings/ReadSettings.h"
#include "data/settings/RewardForKillSettings.h"
#include "data/settings/UnitImprovementSettings.h"
#include "engine/core/Errors.h"

namespace Gameplay {
namespace {

using Testing::ReadSettings;

TEST(BalanceSettingsTests, LenientLookupsAnswerTheirDefaults) {
    auto chests = ReadSettings<ChestsSettings>(R"({"_elements": [
      {"Type": "Chest2", "UpgradeCurrencyCount": {"x": 15, "y": 25},
       "Cards": [{"CardType": "Rare", "Count": [1, 2]}]},
      {"Type": "Chest2", "UpgradeCurrencyCount": {"x": 0, "y": 0}}]})");
    // Chest2 is listed twice and the first row wins: 15 to 25, not the zeros of the second.
    const ChestsSettingsElement* chest = chests.GetChestContentData(ChestType::Chest2);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->upgradeCurrencyCount, glm::ivec2(15, 25));
    ASSERT_EQ(chest->cards.size(), 1u);
    EXPECT_EQ(chest->cards[0].cardType, CardRareType::Rare);
    EXPECT_EQ(chest->cards[0].count, glm::ivec2(1, 2));
    EXPECT_EQ(chests.GetChestContentData(ChestType::Chest5), nullptr);

    // 4 has no UnitType member, yet a row may name it.
    auto improvement = ReadSettings<UnitImprovementSettings>(R"({"_elements": [
      {"UnitType": "BeatsAround", "MiddleTier": 4, "HighTier": 7}, {"UnitType": 4, "MiddleTier": 2, "HighTier": 5}]})");
    EXPECT_EQ(improvement.GetMiddleTier(UnitType::BeatsAround), 4);
    EXPECT_EQ(improvement.GetHighTier(UnitType::BeatsAround), 7);
    EXPECT_EQ(improvement.GetHighTier(static_cast<UnitType>(4)), 5);
    // Supporter has no row, so its tiers are the largest int, a threshold that no smaller tier
    // reaches.
    EXPECT_EQ(improvement.GetMiddleTier(UnitType::Supporter), 2147483647);
    EXPECT_EQ(improvement.GetHighTier(UnitType::Supporter), 2147483647);
}

TEST(BalanceSettingsTests, UnitCountsDefaultAndKillRewardDivisorsAreIndexedByTheFactoryNumber) {
    // Built without any JSON, so these are the defaults of the type itself.
    QuantitativeUnitSettings units;
    EXPECT_EQ(units.defaultMaximumUnitsOnLevel, 10);
    EXPECT_EQ(units.numberOfUnitsBeforeIncreasingTier, 8);

    auto rewards = ReadSettings<RewardForKillSettings>(R"({"MinesMultipliers": [3.0, 6.0]})");
    EXPECT_FLOAT_EQ(rewards.GetMinesMultiplier(0), 3.0f);
    EXPECT_FLOAT_EQ(rewards.GetMinesMultiplier(1), 6.0f);
    // Two divisors make 0 and 1 the valid places; 2 and -1 are the first numbers outside.
    EXPECT_THROW((void)rewards.GetMinesMultiplier(2), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW((void)rewards.GetMinesMultiplier(-1), Engine::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Gameplay
