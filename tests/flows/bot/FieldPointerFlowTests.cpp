// The driver's finger scrolls the field from a place no control lies over, as a player does: with a panel across the
// middle of the screen, a tap on a cell far up the level still brings the cell into view and reaches it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flows/DriverFlow.h"
#include "support/driver/FieldPointer.h"

namespace Testing {
namespace {

using FieldPointerFlow = DriverFlow;

TEST_F(FieldPointerFlow, AScrollStartsBesideAControlThatLiesOverTheMiddleOfTheField) {
    Do("ready");
    // A band across the middle of the screen, where the finger would otherwise start its scroll.
    Engine::Scene& scene = *driver.GetApplication().GetScenes().GetActiveScene();
    Engine::SceneObject& canvas = scene.CreateObject("Overlay");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(1000);
    Engine::SceneObject& band = scene.CreateObject("Band", &canvas);
    Engine::RectTransform::Of(band).SetAnchors({0, 0.4f}, {1, 0.6f});
    Engine::RectTransform::Of(band).SetSizeDelta({0, 0});
    band.AddComponent<Engine::Image>();

    FieldPointer pointer(driver);
    const glm::ivec2 farUp{4, 20};
    ASSERT_FALSE(pointer.IsReachable(farUp)) << "the cell starts out of view";
    Do("tap 4 20");
    EXPECT_TRUE(pointer.IsReachable(farUp));
    Do("tap 4 3");
    EXPECT_TRUE(pointer.IsReachable({4, 3})) << "and back down to the shelter";
}

}  // namespace
}  // namespace Testing
