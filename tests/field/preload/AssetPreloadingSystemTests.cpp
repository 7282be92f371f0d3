#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "field/spawning/SpawningFixture.h"

namespace Gameplay::Testing {
namespace {

using ::testing::HasSubstr;

class AssetPreloadingSystemTests : public SpawningFixture {
protected:
    AssetPreloadingSystemTests() {
        WriteContent("templates/buildings/BorderOpened.json", R"({"name": "BorderOpened"})");
        WriteContent("templates/buildings/ExitOpened.json", R"({"name": "ExitOpened"})");
        buildingTemplates = ReadSettings<BuildingTemplates>(R"({
            "PreopenBorderTemplate": "templates/buildings/BorderOpened",
            "PreopenLevelFinishTemplate": "templates/buildings/ExitOpened"})");
        // Pills come from the third level on, twice as likely from the fifth; ad units from the fourth.
        spawningSettings = ReadSettings<SpawningSettings>(R"({"_spawningContentTypes": [
            {"Type": "SoftCurrency", "Level": 0},
            {"Type": "UpgradeCurrency", "Level": 4},
            {"Type": "UpgradeCurrency", "Level": 2},
            {"Type": "UnitAds", "Level": 3}]})");
    }

    [[nodiscard]] AssetPreloadingSystem& GetPreloading() { return Get<AssetPreloadingSystem>(); }

    // Whether the loader has the template already, so that asking for it is answered at once. Asking loads it.
    bool IsLoaded(const std::string& path) { return GetLoader().GetTemplate(TemplateRef(path)).IsDone(); }
};

TEST_F(AssetPreloadingSystemTests, TheLevelsPossibleContentIsLoadedBeforeItIsNeeded) {
    Start(2);
    GetUnits().LoadAvailableUnitTypes({UnitType::Supporter, UnitType::BeatsAround, UnitType::Supporter});
    Engine::SceneObject& border = GetGameScene().CreateObject("Border");
    GetLevel().AddBorder(border);

    Finish(GetPreloading().PreloadPotentialLevelContent(&GetLevel()));
    _app.RunFrames(2);
    EXPECT_TRUE(IsLoaded("templates/buildings/BorderOpened"));
    EXPECT_TRUE(IsLoaded("templates/buildings/ExitOpened"));
    EXPECT_TRUE(IsLoaded("templates/units/Supporter"));
    EXPECT_TRUE(IsLoaded("templates/models/Supporter1"));
    EXPECT_TRUE(IsLoaded("templates/units/BeatsAround"));
    EXPECT_TRUE(IsLoaded("templates/models/BeatsAround1"));
    EXPECT_TRUE(IsLoaded("templates/spawners/SoftCurrency"));
    EXPECT_TRUE(IsLoaded("templates/spawners/UpgradeCurrency")) << "from its earliest level";

    EXPECT_FALSE(IsLoaded("templates/spawners/UnitAds")) << "not yet on this level";
    EXPECT_FALSE(IsLoaded("templates/spawners/Tool")) << "never spawned";
    EXPECT_FALSE(IsLoaded("templates/models/Supporter3")) << "a later tier";
    EXPECT_FALSE(IsLoaded("templates/units/MeleeWithSplash")) << "not a kind of this level";
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(AssetPreloadingSystemTests, WithoutBordersTheOpenedBorderIsLeftAndANameTheSettingsLackSkipsOnlyItself) {
    // Models of the spearman are missing from the settings.
    unitTemplates = ReadSettings<UnitTemplates>(R"({
      "_units": [{"Type": "BeatsForward", "Template": "templates/units/BeatsForward"},
                 {"Type": "Supporter", "Template": "templates/units/Supporter"}],
      "_models": [{"Type": "Supporter", "TemplateElements": [{"Tier": 1, "Template": "templates/models/Supporter1"}]}]
    })");
    Start(0);
    GetUnits().LoadAvailableUnitTypes({UnitType::BeatsForward, UnitType::Supporter, UnitType::MeleeWithSplash});

    Finish(GetPreloading().PreloadPotentialLevelContent(&GetLevel()));
    _app.RunFrames(2);
    ASSERT_EQ(_app.GetLog().GetErrorCount(), 2) << "a model for each kind without a row";
    EXPECT_THAT(_app.GetLog().GetErrors()[0], HasSubstr("BeatsForward"));
    EXPECT_THAT(_app.GetLog().GetErrors()[1], HasSubstr("MeleeWithSplash"));
    EXPECT_TRUE(IsLoaded("templates/units/BeatsForward"));
    EXPECT_TRUE(IsLoaded("templates/models/Supporter1"));
    EXPECT_TRUE(IsLoaded("templates/buildings/ExitOpened"));
    EXPECT_FALSE(IsLoaded("templates/buildings/BorderOpened"));
    EXPECT_FALSE(IsLoaded("templates/spawners/UpgradeCurrency")) << "from the third level on";
}

TEST_F(AssetPreloadingSystemTests, TheNextModelIsLoadedOnlyWhereTheLookChangesAtTheNextTier) {
    Start(0);
    GetPreloading().PreloadNextUnitModel(UnitType::Supporter, 3);
    GetPreloading().PreloadNextUnitModel(UnitType::MeleeWithSplash, 2);
    _app.RunFrames(2);
    EXPECT_TRUE(IsLoaded("templates/models/MeleeWithSplash3"));
    EXPECT_FALSE(IsLoaded("templates/models/Supporter3")) << "a unit of tier 3 wears it already";
    EXPECT_FALSE(IsLoaded("templates/models/Supporter1"));
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
