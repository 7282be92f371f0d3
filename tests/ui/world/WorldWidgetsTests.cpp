// The widgets of the game's widget sets: the unit's tier badge and bars, and the cell's frame and arrows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldLayerFixture.h"
#include "engine/ui/Text.h"

namespace Gameplay {
namespace {

using Utilities::SideType;

// Each test makes a grid object from a small template, lets frames run until its widget set has
// been loaded and attached, then changes the object or its view and reads the resulting state from
// the widget set's children or from the canvas. SetUp places the canvas first, because a widget
// set joins it only after that.
class WorldWidgetsTests : public Testing::WorldLayerFixture {
protected:
    void SetUp() override {
        Start();
        Get<GameCanvasPlacementer>().Initialize();
    }

    // Needs an object that already has its widget set, so call Settle() first. A path that leads
    // to no child throws with that path in the message, which fails the test at the lookup.
    [[nodiscard]] static Engine::SceneObject& Part(const Engine::SceneObject& object, const std::string& path) {
        Engine::SceneObject* part = WidgetsOf(object)->GetObject().FindChild(path);
        if (!part) throw std::runtime_error("the widget set has no " + path);
        return *part;
    }
    // The names come in the fixed order of the list below, whatever order the arrows were switched
    // on in, so results can be compared as whole vectors.
    [[nodiscard]] static std::vector<std::string> ArrowsShown(const LevelCell& cell) {
        std::vector<std::string> shown;
        for (const char* arrow : {"ArrowUp", "ArrowRight", "ArrowDown", "ArrowLeft"}) {
            if (Part(cell.GetObject(), arrow).IsActiveSelf()) shown.emplace_back(arrow);
        }
        return shown;
    }
};

TEST_F(WorldWidgetsTests, TheTierBadgeShowsTheTierAndEveryNewOneAndTheStaticModeHidesTheHealthAndTimeLeft) {
    Engine::SceneObject& unit = Make("templates/test/Unit", CellCentre(4, 6));
    Settle();
    ASSERT_NE(WidgetsOf(unit), nullptr);
    auto& tier = *Part(unit, "Badge/Tier").GetComponent<Engine::Text>();
    EXPECT_EQ(tier.GetText(), "2");

    auto& entity = *unit.GetComponent<Entity>();
    // No frame runs between setting the tier and reading the text, so the badge has to follow the
    // change at once.
    entity.SetTier(3);
    EXPECT_EQ(tier.GetText(), "3");
    entity.SetTier(12);
    EXPECT_EQ(tier.GetText(), "12");

    EXPECT_FALSE(Part(unit, "Health").IsActiveSelf());
    EXPECT_FALSE(Part(unit, "Knockdown/Time").IsActiveSelf());
    EXPECT_TRUE(Part(unit, "Badge").IsActiveSelf());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
}

TEST_F(WorldWidgetsTests, RewardValuesFitTheLongestAmountOverTheirPickUpsInReadableText) {
    struct Case {
        const char* reward;
        const char* longest;
    };
    for (const Case& c : {Case{"SoftCurrencyReward", "999.99 AA"}, Case{"IntCurrencyReward", "9999"}}) {
        SCOPED_TRACE(c.reward);
        Engine::SceneObject& pickUp = Make(std::string("templates/test/") + c.reward, CellCentre(4, 6));
        Settle();
        ASSERT_NE(WidgetsOf(pickUp), nullptr);
        auto& value = *Part(pickUp, "Value").GetComponent<Engine::Text>();
        value.SetText(c.longest);
        // Updates the canvas by hand, since no frame runs between setting the text and measuring
        // it.
        canvasObject->GetComponent<Engine::Canvas>()->Update();
        EXPECT_TRUE(value.Fits());
        // A world canvas's text is laid out in pixels and scaled down to cells.
        float pixels = value.GetDrawnFontSize() * value.GetTransform().GetLossyScale().y * 112.5f;
        // At 112.5 pixels to a unit, 28 pixels means a drawn size of at least about 0.249 units.
        EXPECT_GE(pixels, 28.0f);
        pickUp.Destroy();
    }
}

TEST_F(WorldWidgetsTests, OneArrowShowsAtATimeAndClearHidesIt) {
    LevelCell& cell = MakeCell(4, 6);
    Settle();
    LevelCellLightning& view = ViewOf(cell);
    EXPECT_TRUE(ArrowsShown(cell).empty());

    // Up is set and left on purpose: finding ArrowRight alone afterwards shows that setting a side
    // also hides the previous one.
    view.SetSideType(SideType::Up);
    view.SetSideType(SideType::Right);
    EXPECT_EQ(ArrowsShown(cell), std::vector<std::string>{"ArrowRight"});
    view.SetSideType(SideType::Down);
    EXPECT_EQ(ArrowsShown(cell), std::vector<std::string>{"ArrowDown"});
    view.Clear();
    EXPECT_TRUE(ArrowsShown(cell).empty());
}

TEST_F(WorldWidgetsTests, AFrameIsReplacedByTheNextKindAndNoneLeavesNone) {
    LevelCell& cell = MakeCell(4, 6);
    Settle();
    LevelCellLightning& view = ViewOf(cell);

    view.ChangeFrameColor(LevelCellLightningType::Attack);
    // Stops the test here if the count is wrong, as the next line indexes the first frame.
    ASSERT_EQ(GetShownFrames().size(), 1u);
    EXPECT_EQ(GetShownFrames()[0]->GetName(), "AttackFrame");
    view.ChangeFrameColor(LevelCellLightningType::Amplifier);
    ASSERT_EQ(GetShownFrames().size(), 1u);
    EXPECT_EQ(GetShownFrames()[0]->GetName(), "AmplifierFrame");
    view.ChangeFrameColor(LevelCellLightningType::None);
    EXPECT_TRUE(GetShownFrames().empty());
}

TEST_F(WorldWidgetsTests, ACellThatGoesGivesItsFrameBack) {
    LevelCell& cell = MakeCell(4, 6);
    Settle();
    ViewOf(cell).ChangeFrameColor(LevelCellLightningType::Merge);
    ASSERT_EQ(GetShownFrames().size(), 1u);

    cell.GetObject().Destroy();
    app.RunFrames(2);
    EXPECT_TRUE(GetShownFrames().empty());
    // Counts hidden copies too: the one frame is still under the canvas, so it was neither
    // destroyed with the cell nor duplicated.
    EXPECT_EQ(CountFrameCopies("MergeFrame"), 1);
}

}  // namespace
}  // namespace Gameplay
