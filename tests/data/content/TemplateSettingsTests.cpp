/*
 * Loads small JSON settings written inline and checks what their lookups answer for rows that are
 * present, missing or repeated. Two styles of lookup are told apart: some answer an empty
 * reference for a missing key, others raise an InvalidOperationError whose message names the
 * missing member. GetLookupError turns such an error into a string, so that a test can match its
 * text. A template that a row names has to exist when the settings load, because an unknown one
 * already fails there with a ContentError.
 */
#include <climits>
#include <functional>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentSettingsFixture.h"
#include "data/content/BuildingTemplates.h"
#include "data/content/CardElementSettings.h"
#include "data/content/LevelCellLightningSettings.h"
#include "data/content/LevelPartTemplates.h"
#include "data/content/RewardTemplates.h"
#include "data/content/SpawnerTemplates.h"
#include "data/content/UiLayerBridges.h"
#include "data/content/UnitTemplates.h"
#include "engine/core/Errors.h"

namespace Gameplay {
namespace {

using TemplateSettingsTests = ContentSettingsTest;
using ::testing::HasSubstr;

// The message of the InvalidOperationError that `lookup` raises; the test fails when it raises none.
std::string GetLookupError(const std::function<void()>& lookup) {
    // Only this error type is caught: another exception leaves the helper and fails the running
    // test.
    try {
        lookup();
    } catch (const Engine::InvalidOperationError& error) {
        return error.what();
    }
    // ADD_FAILURE does not stop the test, so the caller goes on with an empty message, in which
    // its HasSubstr check finds no name either.
    ADD_FAILURE() << "no InvalidOperationError was raised";
    return {};
}

TEST_F(TemplateSettingsTests, ALevelPartKeyIsFoundByItsExactGuid) {
    // Gives the name "a" a second file in another folder. It has to be written before the load,
    // which checks that each referenced template exists.
    folder.Write("templates/other/a.json", R"({"name": "Other"})");
    auto parts = Load<LevelPartTemplates>(R"({"_elements": [
        {"Key": "templates/b"}, {"Key": "templates/a"}, {"Key": "templates/other/a"}]})");

    EXPECT_EQ(parts.GetKey("b").GetPath(), "templates/b");
    EXPECT_EQ(parts.GetKey("a").GetPath(), "templates/a");  // the first of two files of one name
    // A key is the bare file name in its exact case. Another case, a whole path, an unlisted name
    // and an empty name each answer an empty reference instead of raising.
    EXPECT_TRUE(parts.GetKey("A").IsEmpty());
    EXPECT_TRUE(parts.GetKey("templates/a").IsEmpty());
    EXPECT_TRUE(parts.GetKey("c").IsEmpty());
    EXPECT_TRUE(parts.GetKey("").IsEmpty());
}

// The settings are loaded by a member initialiser, which runs for each test before SetUp, so Load
// has to work as soon as the base class is constructed. The second Supporter row repeats tier 1
// with "templates/d"; as the tests expect "templates/a" there, they also show that the first row
// of a kind wins.
class UnitTemplatesTests : public ContentSettingsTest {
protected:
    // Supporter's looks change at tiers 1, 5 and 10; BeatsAround has a model row with no models; MeleeWithSplash has
    // a unit but no model row.
    UnitTemplates units = Load<UnitTemplates>(R"({
        "_units": [{"Type": "Supporter", "Template": "templates/d"}, {"Type": "MeleeWithSplash", "Template": "templates/c"}],
        "_models": [
            {"Type": "Supporter", "TemplateElements": [
                {"Tier": 1, "Template": "templates/a"}, {"Tier": 5, "Template": "templates/b"},
                {"Tier": 10, "Template": "templates/c"}]},
            {"Type": "BeatsAround", "TemplateElements": []},
            {"Type": "Supporter", "TemplateElements": [{"Tier": 1, "Template": "templates/d"}]}
        ]})");
};

TEST_F(UnitTemplatesTests, AModelIsThatOfTheHighestListedTierNotAboveTheUnits) {
    // Each listed tier is probed at its edges: 4 still has the model of tier 1, 5 switches to
    // "templates/b", 9 keeps it and 10 switches again. Tiers below the first listed one, down to
    // INT_MIN, fall back to the first model, and 99 keeps the last.
    const std::map<int, std::string> expected = {{INT_MIN, "templates/a"}, {0, "templates/a"}, {1, "templates/a"},
                                                 {4, "templates/a"},       {5, "templates/b"}, {9, "templates/b"},
                                                 {10, "templates/c"},      {99, "templates/c"}};
    for (const auto& [tier, model] : expected) {
        SCOPED_TRACE(tier);
        EXPECT_EQ(units.GetModel(UnitType::Supporter, tier).GetPath(), model);
    }
}

TEST_F(UnitTemplatesTests, TheNextModelIsAnnouncedOnlyOnTheTierBeforeAListedOne) {
    // The answer is the model listed for exactly the given tier plus one: 4 leads to the row of
    // tier 5, while 5 would need a row for tier 6 and gets an empty reference.
    EXPECT_EQ(units.GetNextModel(UnitType::Supporter, 0).GetPath(), "templates/a");
    EXPECT_EQ(units.GetNextModel(UnitType::Supporter, 4).GetPath(), "templates/b");
    EXPECT_EQ(units.GetNextModel(UnitType::Supporter, 9).GetPath(), "templates/c");
    EXPECT_TRUE(units.GetNextModel(UnitType::Supporter, 5).IsEmpty());
    EXPECT_TRUE(units.GetNextModel(UnitType::Supporter, 10).IsEmpty());
    // No tier follows INT_MAX, so the lookup must answer empty here and not wrap round to a
    // negative tier.
    EXPECT_TRUE(units.GetNextModel(UnitType::Supporter, INT_MAX).IsEmpty());
    // An empty model list is no error for this lookup, although GetModel raises for the same kind.
    EXPECT_TRUE(units.GetNextModel(UnitType::BeatsAround, 1).IsEmpty());
}

TEST_F(UnitTemplatesTests, AKindWithoutModelsIsAnErrorButAKindWithoutAUnitIsNone) {
    // MeleeWithSplash has a unit template but no model row, so both model lookups raise. This
    // shows that they do not fall back to the unit's own template.
    EXPECT_THAT(GetLookupError([&] { (void)units.GetModel(UnitType::MeleeWithSplash, 1); }),
                HasSubstr("MeleeWithSplash"));
    EXPECT_THAT(GetLookupError([&] { (void)units.GetNextModel(UnitType::MeleeWithSplash, 1); }),
                HasSubstr("MeleeWithSplash"));
    // Here the row exists but lists no tiers, so there is not even a first model to fall back to.
    EXPECT_THAT(GetLookupError([&] { (void)units.GetModel(UnitType::BeatsAround, 1); }), HasSubstr("BeatsAround"));

    EXPECT_EQ(units.GetTemplate(UnitType::Supporter).GetPath(), "templates/d");
    EXPECT_EQ(units.GetTemplate(UnitType::MeleeWithSplash).GetPath(), "templates/c");
    EXPECT_TRUE(units.GetTemplate(UnitType::BeatsForward).IsEmpty());
}

TEST_F(TemplateSettingsTests, ASpawnerTakesEachVariantOfItsKindAsOften) {
    // The two Unit rows stand apart, with other kinds between them, so the variants have to be
    // gathered from the whole list and not from neighbouring rows.
    auto spawners = Load<SpawnerTemplates>(R"({"_templates": [
        {"Type": "Unit", "Template": "templates/a"}, {"Type": "SoftCurrency", "Template": "templates/c"},
        {"Type": "Unit", "Template": "templates/b"}, {"Type": "Tool", "Template": "templates/d"}]})");

    constexpr int Draws = 2000;
    std::map<std::string, int> counts;
    for (int i = 0; i < Draws; ++i) ++counts[spawners.GetTemplate(SpawnerContentType::Unit).GetPath()];
    // Exactly two paths may come up. This is asserted before the counts are read, because
    // operator[] would add a missing path with a count of zero.
    ASSERT_EQ(counts.size(), 2u);
    // Of 2000 draws each variant should get about 1000, and 200 either way is allowed. The
    // standard deviation of a fair pick is about 22, so chance alone practically never fails this.
    EXPECT_NEAR(counts["templates/a"], Draws / 2, Draws / 10);
    EXPECT_NEAR(counts["templates/b"], Draws / 2, Draws / 10);

    EXPECT_EQ(spawners.GetTemplate(SpawnerContentType::Tool).GetPath(), "templates/d");
    EXPECT_TRUE(spawners.GetTemplate(SpawnerContentType::UnitAds).IsEmpty());
}

TEST_F(TemplateSettingsTests, StrictLookupsAnswerTheFirstRowAndRaiseNamingWhatIsMissing) {
    // SoftCurrency is listed twice to show that the first row answers, unlike the spawner
    // templates, which draw among the rows of a kind.
    auto rewards = Load<RewardTemplates>(R"({
        "_elements": [{"Type": "SoftCurrency", "Template": "templates/a"}, {"Type": "SoftCurrency", "Template": "templates/b"}],
        "_chestsTemplates": [{"Type": "Chest2", "Template": "templates/c"}]})");
    // Each list holds only one side, and not the same one, so a lookup that read the wrong list
    // would raise where an answer is expected and answer where an error is.
    auto buildings = Load<BuildingTemplates>(R"({
        "PreopenBorderTemplate": "templates/a", "PreopenLevelFinishTemplate": "templates/b",
        "_openedMineTemplates": [{"SideType": "Left", "Template": "templates/c"}],
        "_activatedMineTemplates": [{"SideType": "Right", "Template": "templates/d"}]})");
    auto lightning =
        Load<LevelCellLightningSettings>(R"({"_elements": [{"Type": "Merge", "Template": "templates/b"}]})");
    auto cards = Load<CardElementSettings>(R"({
        "_managerIcons": [{"Type": "PowerPlant", "Icon": "sprites/plant"}],
        "_placeIcons": [{"PlaceType": "Units", "Icon": "sprites/units"}]})");

    EXPECT_EQ(rewards.GetTemplate(RewardForKillType::SoftCurrency).GetPath(), "templates/a");
    EXPECT_EQ(rewards.GetChestTemplate(ChestType::Chest2).GetPath(), "templates/c");
    EXPECT_EQ(buildings.PreopenBorderTemplate.GetPath(), "templates/a");
    EXPECT_EQ(buildings.PreopenLevelFinishTemplate.GetPath(), "templates/b");
    EXPECT_EQ(buildings.GetPreopenMine(Utilities::SideType::Left).GetPath(), "templates/c");
    EXPECT_EQ(buildings.GetMine(Utilities::SideType::Right).GetPath(), "templates/d");
    EXPECT_EQ(lightning.GetTemplate(LevelCellLightningType::Merge).GetPath(), "templates/b");
    EXPECT_EQ(cards.GetManagerIcon(CardType::PowerPlant), "sprites/plant");
    EXPECT_EQ(cards.GetPlaceIcon(CardPlaceType::Units), "sprites/units");

    struct Case {
        const char* missing;
        std::function<void()> lookup;
    };
    // Each entry pairs a member that has no row with the name its error must contain. The lambdas
    // capture the settings above by reference, so they may only run while those are in scope.
    const Case cases[] = {
        {"Chest", [&] { (void)rewards.GetTemplate(RewardForKillType::Chest); }},
        {"Chest3", [&] { (void)rewards.GetChestTemplate(ChestType::Chest3); }},
        {"Right", [&] { (void)buildings.GetPreopenMine(Utilities::SideType::Right); }},
        {"Left", [&] { (void)buildings.GetMine(Utilities::SideType::Left); }},
        {"Attack", [&] { (void)lightning.GetTemplate(LevelCellLightningType::Attack); }},
        {"Rock", [&] { (void)cards.GetManagerIcon(CardType::Rock); }},
        {"Shelter", [&] { (void)cards.GetPlaceIcon(CardPlaceType::Shelter); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        EXPECT_THAT(GetLookupError(c.lookup), HasSubstr(c.missing));
    }
}

TEST_F(TemplateSettingsTests, AWidgetSetKindWithoutARowHasNoWidgets) {
    auto bridges = Load<UiLayerBridges>(R"({"_elements": [
        {"Type": "HeadOffice", "Template": "templates/a"}, {"Type": "HeadOffice", "Template": "templates/b"}]})");
    // The first of two rows answers here too, but a kind without a row gives an empty reference,
    // where the strict lookups would raise.
    EXPECT_EQ(bridges.GetTemplate(UiLayerBridgeType::HeadOffice).GetPath(), "templates/a");
    EXPECT_TRUE(bridges.GetTemplate(UiLayerBridgeType::Unit).IsEmpty());
}

TEST_F(TemplateSettingsTests, AReferenceToATemplateThatIsNotThereIsAContentError) {
    // The file's name has to match the "Probe" passed to TryLoadSettings below, which is called
    // directly so that its exception reaches this test's own catch.
    folder.Write("Settings/Probe.json", R"({"_elements": [{"Type": "Unit", "Template": "templates/unit"}]})");
    UiLayerBridges bridges;
    try {
        (void)Engine::TryLoadSettings("Probe", bridges);
        ADD_FAILURE() << "no ContentError was thrown";
    } catch (const Engine::ContentError& error) {
        // The message locates the fault by its path in the JSON: the field Template of the first
        // row, counted from 0, followed by the reference that was not found.
        EXPECT_THAT(error.what(), HasSubstr("_elements[0].Template: there is no asset \"templates/unit\""));
    }
}

}  // namespace
}  // namespace Gameplay
