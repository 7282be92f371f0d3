/*
 * Checks the card catalogue and the balance tables that are looked up through it. Most tests parse
 * the JSON fixtures below straight into settings objects; card prices also need the balance object
 * bound to a catalogue, because a price row is found by the card's rarity and the rarity comes
 * from the catalogue. The last test writes files to a scratch folder instead and starts whole
 * applications on it, to see the reference between the two assets resolved at load. A lookup that
 * finds no row is expected to throw InvalidOperationError, not to answer a default.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/ReadSettings.h"
#include "engine/core/Errors.h"
#include "support/fixtures/TestApplication.h"

namespace Gameplay {
namespace {

using Testing::ReadSettings;

// Two rows have the CardType Water, so a lookup that took the last match would answer Epic, Limit
// and Units where the tests expect Common, Speed and WaterFactory. Food has no row and serves as
// the missing card.
constexpr const char* Catalogue = R"({"_elements": [
  {"CardName": "Shelter", "CardType": "Shelter", "UsageType": "Income", "PlaceType": "Shelter",
   "RareType": "Uncommon", "OpensAtLevel": 0},
  {"CardName": "Water", "CardType": "Water", "UsageType": "Speed", "PlaceType": "WaterFactory",
   "RareType": "Common", "OpensAtLevel": 2},
  {"CardName": "Other", "CardType": "Water", "UsageType": "Limit", "PlaceType": "Units",
   "RareType": "Epic", "OpensAtLevel": 7},
  {"CardName": "Rock", "CardType": "Rock", "UsageType": "Time", "PlaceType": "Rewards",
   "RareType": "Rare", "OpensAtLevel": 1}
]})";

// Common's tiers are out of order; Uncommon has none; Rare has no row at all.
constexpr const char* Balance = R"({
  "_elements": [
    {"RareType": "Common", "Settings": [
      {"Tier": 0, "Multiplier": 1, "CardsNeeded": 0, "UpgradeCurrencyNeeded": 0},
      {"Tier": 2, "Multiplier": 3, "CardsNeeded": 4, "UpgradeCurrencyNeeded": 50},
      {"Tier": 1, "Multiplier": 2, "CardsNeeded": 2, "UpgradeCurrencyNeeded": 10}]},
    {"RareType": "Uncommon", "Settings": []},
    {"RareType": "Common", "Settings": [{"Tier": 9, "Multiplier": 9, "CardsNeeded": 9, "UpgradeCurrencyNeeded": 9}]}
  ],
  "_miningSpeedElements": [{"Tier": 1, "Decreasing": 15}],
  "_incomeIncreasingElements": [{"Tier": 1, "Multiplier": 1.5}],
  "_unitLimitsElements": [{"Tier": 0, "Units": 0}, {"Tier": 2, "Units": 3}],
  "_unitSpawnSpeedElements": [{"Tier": 1, "ReducingMinutes": 2}]
})";

TEST(CardsSettingsTests, TheCatalogueAnswersTheFirstRowOfACardAndRaisesForAMissingOne) {
    auto catalogue = ReadSettings<CardsSettings>(Catalogue);
    EXPECT_EQ(catalogue.GetCardRareType(CardType::Water), CardRareType::Common);
    EXPECT_EQ(catalogue.GetCardUsageType(CardType::Water), CardUsageType::Speed);
    EXPECT_EQ(catalogue.GetCardPlaceType(CardType::Water), CardPlaceType::WaterFactory);
    // The getter answers one more than the stored OpensAtLevel: 0 in the file comes out as 1, and
    // 2 as 3.
    EXPECT_EQ(catalogue.GetOpenAtLevelValue(CardType::Shelter), 1);
    EXPECT_EQ(catalogue.GetOpenAtLevelValue(CardType::Water), 3);
    // The second Water row is passed over by the lookups but stays in the list, so four rows stand
    // for three card types.
    EXPECT_EQ(catalogue.GetAllElements().size(), 4u);

    // The cast to void drops the result openly, so a getter marked nodiscard raises no warning
    // here.
    EXPECT_THROW((void)catalogue.GetCardRareType(CardType::Food), Engine::InvalidOperationError);
    EXPECT_THROW((void)catalogue.GetCardUsageType(CardType::Food), Engine::InvalidOperationError);
    EXPECT_THROW((void)catalogue.GetCardPlaceType(CardType::Food), Engine::InvalidOperationError);
    EXPECT_THROW((void)catalogue.GetOpenAtLevelValue(CardType::Food), Engine::InvalidOperationError);
}

TEST(CardsSettingsTests, TheCatalogueIsValidOnlyOnceEditedWithDistinctMemberNames) {
    struct Case {
        std::vector<std::string> names;
        // Expected answer of ValidateStrings: empty or blank names, a leading digit and an inner
        // space fail it, while a trailing digit as in Water2 passes.
        bool strings;
        bool distinct;
    };
    // The two checks do not influence each other: Water beside an empty name fails just the string
    // check, and two empty names fail both. Names are compared with case, so Water and water count
    // as distinct. A list without names passes both.
    const Case cases[] = {{{}, true, true},
                          {{"Shelter", "Water2"}, true, true},
                          {{"Water", "Water"}, true, false},
                          {{"Water", "water"}, true, true},
                          {{"Water", ""}, false, true},
                          {{"   "}, false, true},
                          {{"1Water"}, false, true},
                          {{"Water Unusual"}, false, true},
                          {{"", ""}, false, false}};
    for (const Case& c : cases) {
        CardsSettings catalogue;
        for (const std::string& name : c.names) {
            CardTypeEditorElement row;
            EXPECT_TRUE(row.cardName.empty());
            row.cardName = name;
            catalogue.EditElements().push_back(row);
        }
        SCOPED_TRACE(testing::PrintToString(c.names));
        EXPECT_EQ(catalogue.ValidateStrings(), c.strings);
        EXPECT_EQ(catalogue.ValidateDuplicate(), c.distinct);
        // ValidateAll also asks whether the catalogue was edited. Calling EditElements counts as
        // an edit, so the case without names, whose loop body does not run, is still unedited here
        // and must be refused.
        EXPECT_EQ(catalogue.ValidateAll(), c.strings && c.distinct && !c.names.empty());
    }
    CardsSettings empty;
    EXPECT_FALSE(empty.ValidateAll());
    // ValueChanged marks the edit without touching a row. A catalogue with no rows then passes,
    // since it has neither a bad name nor a duplicate.
    empty.ValueChanged();
    EXPECT_TRUE(empty.ValidateAll());
    EXPECT_FALSE(ReadSettings<CardsSettings>(Catalogue).ValidateAll());  // valid names, never edited
}

TEST(CardsSettingsTests, CardPricesFollowTheRarityOfTheCardInTheBoundCatalogue) {
    auto catalogue = ReadSettings<CardsSettings>(Catalogue);
    auto balance = ReadSettings<CardsBalanceSettings>(Balance);
    // Without a catalogue there is no rarity to go by, so even Water throws, although the balance
    // table has a row for Common.
    EXPECT_EQ(balance.GetCardsSettings(), nullptr);
    EXPECT_THROW((void)balance.GetCardRareElements(CardType::Water), Engine::InvalidOperationError);

    balance.Bind(catalogue);
    // The three tiers come from the first Common row. The second one, with its single tier 9, is
    // not merged in.
    EXPECT_EQ(balance.GetCardRareElements(CardType::Water).size(), 3u);
    // The maximum is the highest Tier number, not the last one listed: the order in the file is 0,
    // 2, 1, so the last entry would give 1.
    EXPECT_EQ(balance.GetMaximumTierValue(CardType::Water), 2);
    // A tier is matched by its number and not used as an index. Index 2 holds tier 1, which would
    // answer 2 cards instead of 4.
    EXPECT_EQ(balance.GetCardNeededValue(CardType::Water, 2), 4);
    EXPECT_EQ(balance.GetCardUpgradeCurrencyNeededValue(CardType::Water, 1), 10);
    EXPECT_EQ(balance.GetCardMultiplierValue(CardType::Water, 0), 1);

    // Tier 9 stands in the second Common row, so this also shows that a tier missing from the
    // first row is not searched for further on.
    EXPECT_THROW((void)balance.GetCardNeededValue(CardType::Water, 9), Engine::InvalidOperationError);
    EXPECT_THROW((void)balance.GetMaximumTierValue(CardType::Shelter), Engine::InvalidOperationError);  // no tiers
    EXPECT_THROW((void)balance.GetCardNeededValue(CardType::Shelter, 0), Engine::InvalidOperationError);
    EXPECT_THROW((void)balance.GetCardRareElements(CardType::Rock), Engine::InvalidOperationError);  // no rarity row
    // Food fails one step before Rock does: the catalogue has no row for it, so there is no rarity
    // to look up.
    EXPECT_THROW((void)balance.GetCardMultiplierValue(CardType::Food, 0), Engine::InvalidOperationError);
}

TEST(CardsSettingsTests, TierTablesAreStrict) {
    // These tables are keyed by tier alone, so no catalogue needs to be bound.
    auto balance = ReadSettings<CardsBalanceSettings>(Balance);
    EXPECT_EQ(balance.GetMiningSpeedMultiplier(1), 15);
    EXPECT_FLOAT_EQ(balance.GetIncomeIncreasingMultiplier(1), 1.5f);
    EXPECT_EQ(balance.GetAdditionalUnitLimit(0), 0);
    EXPECT_EQ(balance.GetAdditionalUnitLimit(2), 3);
    EXPECT_EQ(balance.GetReducingMinutesForSpawningUnits(1), 2);
    EXPECT_THROW((void)balance.GetMiningSpeedMultiplier(0), Engine::InvalidOperationError);
    EXPECT_THROW((void)balance.GetIncomeIncreasingMultiplier(2), Engine::InvalidOperationError);
    // Tiers 0 and 2 exist. Asking for 1 must throw, not fall back to a neighbour or a value in
    // between.
    EXPECT_THROW((void)balance.GetAdditionalUnitLimit(1), Engine::InvalidOperationError);
    EXPECT_THROW((void)balance.GetReducingMinutesForSpawningUnits(3), Engine::InvalidOperationError);
}

TEST(CardsSettingsTests, TheCatalogueNamedByTheBalanceFileIsResolvedAsItLoads) {
    ::Testing::ScratchFolder content;
    // Files are written before the application that reads them is built, and each application ends
    // with its block, so the next one loads the changed content afresh.
    content.Write("Settings/CardsSettings.json", Catalogue);
    content.Write("Settings/CardsBalanceSettings.json", R"({"_cardsSettings": "Settings/CardsSettings"})");
    {
        ::Testing::TestApplication app(content.GetPath());
        const CardsBalanceSettings* balance = CardsBalanceSettings::GetInstance();
        ASSERT_NE(balance, nullptr);
        // The pointers are compared, so the balance must refer to the shared catalogue instance
        // and not to a copy with the same rows.
        EXPECT_EQ(balance->GetCardsSettings(), CardsSettings::GetInstance());
        EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
    }
    // Another asset path, or no catalogue file, is a broken balance file: one error line, and no catalogue.
    content.Write("Settings/CardsBalanceSettings.json", R"({"_cardsSettings": "Settings/Cards"})");
    {
        ::Testing::TestApplication app(content.GetPath());
        // The balance asset itself still loads; the bad reference costs it just the catalogue.
        ASSERT_NE(CardsBalanceSettings::GetInstance(), nullptr);
        EXPECT_EQ(CardsBalanceSettings::GetInstance()->GetCardsSettings(), nullptr);
        EXPECT_EQ(app.GetLog().GetErrorCount(), 1);
        EXPECT_TRUE(app.GetLog().Contains("_cardsSettings"));
    }
    // The reference is spelt correctly again below, so the absent file is what makes it fail.
    std::filesystem::remove(content.GetPath() / "Settings/CardsSettings.json");
    content.Write("Settings/CardsBalanceSettings.json", R"({"_cardsSettings": "Settings/CardsSettings"})");
    {
        ::Testing::TestApplication app(content.GetPath());
        EXPECT_EQ(CardsBalanceSettings::GetInstance()->GetCardsSettings(), nullptr);
        EXPECT_TRUE(app.GetLog().Contains("CardsSettings.json does not exist"));
    }
}

}  // namespace
}  // namespace Gameplay
