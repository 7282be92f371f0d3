// Widget sets over grid objects: made when the object is, joined to the game canvas once it is placed, kept over the
// object on screen, and gone with it; and every way a set is not made, which leaves the object without widgets and
// reports nothing.
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "WorldLayerFixture.h"
#include "engine/core/Ref.h"

namespace Gameplay {
namespace {

class UiLayerBridgeTests : public Testing::WorldLayerFixture {
protected:
    // Stands over its object when it shows at the same screen point.
    void ExpectOver(const UiLayerBridge& widgets, const Engine::SceneObject& object) {
        glm::vec2 shown = OnScreen(widgets.GetTransform().GetPosition());
        glm::vec2 under = OnScreen(object.GetTransform().GetPosition());
        EXPECT_NEAR(shown.x, under.x, 0.5f);
        EXPECT_NEAR(shown.y, under.y, 0.5f);
    }
    // Runs frames until the object has its widget set, at most a second.
    UiLayerBridge* WaitForWidgets(const Engine::SceneObject& object) {
        for (int frame = 0; frame < 60 && !WidgetsOf(object); ++frame) app.RunFrames(1);
        return WidgetsOf(object);
    }
};

TEST_F(UiLayerBridgeTests, ASetWaitsForThePlacementThenJoinsTheCanvasAndFollowsItsObject) {
    Start();
    Engine::SceneObject& unit = Make("templates/test/Unit", CellCentre(2, 5));
    UiLayerBridge* widgets = WaitForWidgets(unit);
    ASSERT_NE(widgets, nullptr);
    EXPECT_EQ(widgets->GetEntity(), unit.GetComponent<Entity>());
    // Made where its object stands, facing the player, and waiting there.
    EXPECT_EQ(widgets->GetTransform().GetPosition(), unit.GetTransform().GetPosition());
    EXPECT_NEAR(glm::dot(widgets->GetTransform().GetRotation(), camera->GetTransform().GetRotation()), 1.0f, 1e-5f);
    Settle();
    EXPECT_EQ(widgets->GetObject().GetParent(), nullptr);

    Get<GameCanvasPlacementer>().Initialize();
    app.RunFrames(1);
    EXPECT_EQ(widgets->GetObject().GetParent(), canvasObject);
    ExpectOver(*widgets, unit);
    EXPECT_NEAR(glm::dot(widgets->GetTransform().GetRotation(), camera->GetTransform().GetRotation()), 1.0f, 1e-5f);

    unit.GetTransform().SetPosition(CellCentre(6, 9));
    app.RunFrames(1);
    ExpectOver(*widgets, unit);
}

TEST_F(UiLayerBridgeTests, ASetMadeAfterThePlacementJoinsInItsFirstFrame) {
    Start();
    Get<GameCanvasPlacementer>().Initialize();
    Engine::SceneObject& unit = Make("templates/test/Unit", CellCentre(7, 3));
    UiLayerBridge* widgets = WaitForWidgets(unit);
    ASSERT_NE(widgets, nullptr);
    app.RunFrames(1);
    EXPECT_EQ(widgets->GetObject().GetParent(), canvasObject);
    ExpectOver(*widgets, unit);
}

TEST_F(UiLayerBridgeTests, ASetGoesWithItsObjectAlsoWhenTheObjectWentBeforeTheSetJoined) {
    Start();
    Engine::SceneObject& early = Make("templates/test/Unit", CellCentre(1, 4));
    Engine::Ref<UiLayerBridge> orphan(WaitForWidgets(early));
    ASSERT_TRUE(orphan);
    early.Destroy();
    Settle();
    // Nobody has told the waiting set yet; it finds out when it joins.
    EXPECT_TRUE(orphan);

    Get<GameCanvasPlacementer>().Initialize();
    Engine::SceneObject& late = Make("templates/test/Unit", CellCentre(3, 4));
    Engine::Ref<UiLayerBridge> joined(WaitForWidgets(late));
    Settle();
    EXPECT_FALSE(orphan);
    ASSERT_TRUE(joined);

    late.Destroy();
    app.RunFrames(2);
    EXPECT_FALSE(joined);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
}

TEST_F(UiLayerBridgeTests, AnObjectIsLeftWithoutWidgetsQuietlyWhenItsSetCannotBeHad) {
    content.Write("templates/test/NoBridge.json", R"({"name": "NoBridge", "children": [{"name": "Label"}]})");
    content.Write("Settings/UiLayerBridges.json", R"({"_elements": [
        {"Type": "Unit", "Template": "templates/ui/world/UnitWidgets"},
        {"Type": "HeadOffice", "Template": "templates/test/NoBridge"}]})");
    struct Case {
        std::string name;
        std::string components;
    };
    const Case cases[] = {
        {"kind None", R"({"type": "Entity"}, {"type": "EntityLayerBridge"})"},
        {"no row for the kind", R"({"type": "Entity"}, {"type": "EntityLayerBridge", "_type": "MineOpenedLeft"})"},
        {"no Entity", R"({"type": "EntityLayerBridge", "_type": "Unit"})"},
        {"no UiLayerBridge on the set's root",
         R"({"type": "Entity"}, {"type": "EntityLayerBridge", "_type": "HeadOffice"})"},
    };
    for (const Case& c : cases)
        content.Write("templates/test/" + std::to_string(&c - cases) + ".json",
                      R"({"name": "Object", "components": [)" + c.components + "]}");
    Start();
    Get<GameCanvasPlacementer>().Initialize();
    size_t roots = scene->GetRoots().size();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& object = Make("templates/test/" + std::to_string(&c - cases), CellCentre(0, 2));
        if (&c == cases) EXPECT_FALSE(Get<Utilities::AssetLoader>().IsInProgress()) << "nothing is loaded for None";
        Settle();
        EXPECT_EQ(WidgetsOf(object), nullptr);
        object.Destroy();
        app.RunFrames(1);
    }
    EXPECT_EQ(scene->GetRoots().size(), roots);
    EXPECT_EQ(canvasObject->GetChildren().size(), 12u) << "the highlight frames alone";
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
}

}  // namespace
}  // namespace Gameplay
