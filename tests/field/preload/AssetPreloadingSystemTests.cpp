/*
 * Checks what is loaded ahead of play for a level: templates of buildings, units, first-tier
 * models, spawners and widgets, plus sounds and glyphs. The constructor prepares settings that a
 * test may replace before Start, then the preload is run to its end and IsLoaded asks the loader
 * about single templates. Since asking also starts a load, a path that should be missing has to be
 * asked about only after the preload and just once.
 */
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FontCache.h"
#include "field/spawning/SpawningFixture.h"

namespace Gameplay::Testing {
namespace {

using ::testing::HasSubstr;

class AssetPreloadingSystemTests : public SpawningFixture {
protected:
    // Runs before any test body, so the content and settings are in place when a test calls Start.
    // Levels in the rows count from zero: Level 2 is the third level.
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
    // Walks the object trees of all scenes with an explicit stack. The count goes up once per
    // object taken off it, so a root with two children adds 3.
    [[nodiscard]] int GetObjectCount() {
        int count = 0;
        for (Engine::Scene* scene : _app.Get().GetScenes().GetScenes()) {
            std::vector<Engine::SceneObject*> stack;
            for (const auto& root : scene->GetRoots()) stack.push_back(root.get());
            for (; !stack.empty(); ++count) {
                Engine::SceneObject* object = stack.back();
                stack.pop_back();
                for (const auto& child : object->GetChildren()) stack.push_back(child.get());
            }
        }
        return count;
    }
};

TEST_F(AssetPreloadingSystemTests, TheLevelsPossibleContentIsLoadedBeforeItIsNeeded) {
    // On level 2 the upgrade currency row for level 2 applies while its row for level 4 does not,
    // so the earliest row decides, not the first one listed. The ads row starts at level 3 and
    // stays out.
    Start(2);
    // Supporter is listed twice, and the repeat must do no harm.
    GetUnits().LoadAvailableUnitTypes({UnitType::Supporter, UnitType::BeatsAround, UnitType::Supporter});
    Engine::SceneObject& border = GetGameScene().CreateObject("Border");
    // The opened border's template is wanted only on a level that has a border; a later test
    // leaves this out and expects the template to be missing.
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
    EXPECT_TRUE(IsLoaded("templates/spawners/Unit")) << "the plain unit's parcel, which no row names";

    EXPECT_FALSE(IsLoaded("templates/spawners/UnitAds")) << "not yet on this level";
    EXPECT_FALSE(IsLoaded("templates/spawners/Tool")) << "never spawned";
    EXPECT_FALSE(IsLoaded("templates/models/Supporter3")) << "a later tier";
    EXPECT_FALSE(IsLoaded("templates/units/MeleeWithSplash")) << "not a kind of this level";
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

// What time away and the first fights show first: the loot's widget set, its digits and letters, and the sounds.
TEST_F(AssetPreloadingSystemTests, WidgetSetsSoundsAndTheirGlyphsAreReadyBeforePlayAndABrokenSoundIsReported) {
    WriteContent("sounds/Thud.json",
                 R"({"layers": [{"wave": "sine", "frequency": 220, "duration": 0.05, "gain": 0.3}]})");
    WriteContent("sounds/Broken.json", R"({"layers": [{"wave": "hum", "frequency": 220, "duration": 0.05}]})");
    WriteContent("Settings/SoundSettings.json",
                 R"({"sounds": [{"name": "ZombieDeath", "clips": ["sounds/Thud", "sounds/Broken"]}]})");
    WriteContent("templates/widgets/Loot.json", R"({"name": "Loot", "children": [
        {"name": "Value", "active": false, "components": [{"type": "Text", "style": {"fontSize": 29}}]}]})");
    uiLayerBridges = ReadSettings<UiLayerBridges>(
        R"({"_elements": [{"Type": "IntCurrencyReward", "Template": "templates/widgets/Loot"}]})");
    Start(0);
    // Taken after Start, so that whatever the preload creates for a moment and fails to remove
    // shows up as a difference.
    const int shownBefore = GetObjectCount();

    Finish(GetPreloading().PreloadPotentialLevelContent(&GetLevel()));
    EXPECT_TRUE(IsLoaded("templates/widgets/Loot"));
    // The size 29 comes from the text style of the widget. That text is on an inactive child, so
    // inactive objects have to be read as well. The characters are a sample of digits, letters and
    // separators.
    Engine::FontFace& loot = Engine::FontCache::Get().GetFace(29);
    for (char32_t character : std::u32string_view(U"07K,.az")) EXPECT_TRUE(loot.GetGlyph(character).drawn);
    EXPECT_TRUE(GetAssets().Load<Engine::AudioClip>("sounds/Thud").IsDone()) << "rendered while the level loaded";
    // The wave of the second clip cannot be rendered. It costs one error that names the clip,
    // while the good clip in the same list is still loaded.
    ASSERT_EQ(_app.GetLog().GetErrorCount(), 1);
    EXPECT_THAT(_app.GetLog().GetErrors()[0], HasSubstr("[AssetPreloadingSystem] - A sound is not preloaded"));
    EXPECT_THAT(_app.GetLog().GetErrors()[0], HasSubstr("Broken"));
    // One frame lets the removal of the temporary widget set take effect before objects are
    // counted again.
    _app.RunFrames(1);
    EXPECT_EQ(GetObjectCount(), shownBefore) << "the widget set read for its texts is gone";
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
    // BeatsForward has a template but no model, and MeleeWithSplash has neither; each accounts for
    // one error, in the order the kinds were given. Supporter stands between them and still loads,
    // so a failure does not end the pass.
    ASSERT_EQ(_app.GetLog().GetErrorCount(), 2) << "a model for each kind without a row";
    EXPECT_THAT(_app.GetLog().GetErrors()[0], HasSubstr("BeatsForward"));
    EXPECT_THAT(_app.GetLog().GetErrors()[1], HasSubstr("MeleeWithSplash"));
    EXPECT_TRUE(IsLoaded("templates/units/BeatsForward"));
    EXPECT_TRUE(IsLoaded("templates/models/Supporter1"));
    EXPECT_TRUE(IsLoaded("templates/buildings/ExitOpened"));
    EXPECT_FALSE(IsLoaded("templates/buildings/BorderOpened"));
    // The level is 0 here and the earliest row for this content is 2.
    EXPECT_FALSE(IsLoaded("templates/spawners/UpgradeCurrency")) << "from the third level on";
}

TEST_F(AssetPreloadingSystemTests, TheNextModelIsLoadedOnlyWhereTheLookChangesAtTheNextTier) {
    Start(0);
    // The number is the tier the unit has now. From tier 2 the MeleeWithSplash unit gets a new
    // look at tier 3, so that model is loaded. The Supporter at tier 3 keeps its look at the next
    // tier, so nothing is loaded for it.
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
