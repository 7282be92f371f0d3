#include <filesystem>

#include <gtest/gtest.h>

#include "data/enums/CardType.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/ChestsSettings.h"
#include "data/settings/MineBalanceSettings.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "data/settings/ReadSettings.h"
#include "data/settings/RewardForKillSettings.h"
#include "data/settings/SpawningSettings.h"
#include "data/settings/UnitImprovementSettings.h"
#include "engine/core/Errors.h"
#include "framework/enums/DynamicEnum.h"
#include "support/fixtures/TestApplication.h"

namespace Gameplay {
namespace {

using Testing::ReadSettings;

// The game's content folder: beside the test program (the build links it there), above it, or beside this file.
std::filesystem::path FindGameContent() {
    for (std::filesystem::path folder = std::filesystem::current_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "content/Settings/MineBalanceSettings.json")) return folder / "content";
        if (folder == folder.parent_path()) break;
    }
    return std::filesystem::path(__FILE__).parent_path() / "../../../content";
}

TEST(BalanceSettingsTests, EveryShippedBalanceFileLoadsAndCoversWhatTheGameAsks) {
    ::Testing::TestApplication app(FindGameContent());
    const MineBalanceSettings* mines = MineBalanceSettings::GetInstance();
    const CardsBalanceSettings* cardsBalance = CardsBalanceSettings::GetInstance();
    const CardsSettings* cards = CardsSettings::GetInstance();
    ASSERT_NE(mines, nullptr);
    ASSERT_NE(cardsBalance, nullptr);
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(ChestsSettings::GetInstance(), nullptr);
    ASSERT_NE(SpawningSettings::GetInstance(), nullptr);
    ASSERT_NE(QuantitativeUnitSettings::GetInstance(), nullptr);
    ASSERT_NE(UnitImprovementSettings::GetInstance(), nullptr);
    ASSERT_NE(RewardForKillSettings::GetInstance(), nullptr);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
    EXPECT_EQ(cardsBalance->GetCardsSettings(), cards);

    for (auto [resource, name] : Engine::EnumNames<SpecialResourceType>::members) {
        SCOPED_TRACE(name);
        EXPECT_GT(mines->GetIncomeValue(resource), 0);
        (void)mines->GetCostMultiplierValues(resource);
        for (int tier = 1; tier <= mines->maxTier; ++tier) (void)mines->GetMultiplierValue(resource, tier);
    }
    for (auto [card, name] : Brennic::GetMembers<CardType>()) {
        SCOPED_TRACE(name);
        for (int tier = 0; tier <= cardsBalance->GetMaximumTierValue(card); ++tier)
            (void)cardsBalance->GetCardNeededValue(card, tier);
    }
    EXPECT_TRUE(cards->ValidateStrings());
    EXPECT_TRUE(cards->ValidateDuplicate());
    for (auto [chest, name] : Engine::EnumNames<ChestType>::members)
        EXPECT_EQ(ChestsSettings::GetInstance()->GetChestContentData(chest) != nullptr, chest != ChestType::None)
            << name;
    for (auto [unit, name] : Engine::EnumNames<UnitType>::members)
        EXPECT_LT(UnitImprovementSettings::GetInstance()->GetMiddleTier(unit), UnitImprovementSettings::NeverReached)
            << name;
    EXPECT_EQ(mines->durationOfExtraction.size(), RewardForKillSettings::GetInstance()->minesMultipliers.size());
    for (int level = 0; level < 10; ++level) (void)SpawningSettings::GetInstance()->GetContentType(level);
}

TEST(BalanceSettingsTests, LenientLookupsAnswerTheirDefaults) {
    auto chests = ReadSettings<ChestsSettings>(R"({"_elements": [
      {"Type": "Chest2", "UpgradeCurrencyCount": {"x": 15, "y": 25},
       "Cards": [{"CardType": "Rare", "Count": [1, 2]}]},
      {"Type": "Chest2", "UpgradeCurrencyCount": {"x": 0, "y": 0}}]})");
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
    EXPECT_EQ(improvement.GetMiddleTier(UnitType::Supporter), 2147483647);
    EXPECT_EQ(improvement.GetHighTier(UnitType::Supporter), 2147483647);
}

TEST(BalanceSettingsTests, UnitCountsDefaultAndKillRewardDivisorsAreIndexedByTheFactoryNumber) {
    QuantitativeUnitSettings units;
    EXPECT_EQ(units.defaultMaximumUnitsOnLevel, 10);
    EXPECT_EQ(units.numberOfUnitsBeforeIncreasingTier, 8);

    auto rewards = ReadSettings<RewardForKillSettings>(R"({"MinesMultipliers": [3.0, 6.0]})");
    EXPECT_FLOAT_EQ(rewards.GetMinesMultiplier(0), 3.0f);
    EXPECT_FLOAT_EQ(rewards.GetMinesMultiplier(1), 6.0f);
    EXPECT_THROW((void)rewards.GetMinesMultiplier(2), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW((void)rewards.GetMinesMultiplier(-1), Engine::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Gameplay
