/*
 * Checks when UiHelper counts the pointer as being on the interface, by pushing input events and
 * running a frame before asking. The fixture lays two images on a canvas: a button that takes rays
 * and a hint whose group lets them through.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/UiHelper.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

using Engine::SceneObject;

class UiHelperTests : public ::testing::Test {
protected:
    UiHelperTests() {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        button = &MakeImage(canvas, "Button", {100, 100});
        SceneObject& hint = MakeImage(canvas, "Hint", {600, 100});
        hint.AddComponent<Engine::CanvasGroup>().SetBlockingRaycasts(false);
    }

    // A 200 x 200 image with its lower left corner at `corner` of the screen.
    SceneObject& MakeImage(SceneObject& canvas, const char* name, glm::vec2 corner) {
        SceneObject& object = scene.CreateObject(name, &canvas);
        Engine::RectTransform& rect = Engine::RectTransform::Of(object);
        // With the anchors and the pivot at the lower left, the anchored position is the image's
        // own lower left corner. The button thus covers 100 to 300 on both axes, and the hint 600
        // to 800 across and 100 to 300 up.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({200, 200});
        rect.SetAnchoredPosition(corner);
        object.AddComponent<Engine::Image>();
        return object;
    }

    void PointAt(glm::vec2 position) {
        Engine::Input::Get().Push({.kind = Engine::PointerEventKind::Move, .position = position});
        application.RunFrames(1);
    }

    ::Testing::TestApplication application;
    Engine::Scene& scene = application.Get().GetScenes().CreateScene("Test");
    SceneObject* button = nullptr;
};

TEST_F(UiHelperTests, ThePointerIsOnTheInterfaceOverAGraphicThatTakesRays) {
    PointAt({200, 200});
    EXPECT_TRUE(UiHelper::IsOnUI());
    // `results` refers to a list shared between casts, so it is read before the pointer moves on.
    const auto& results = UiHelper::RaycastMouse();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().object, button);

    PointAt({700, 200});
    EXPECT_FALSE(UiHelper::IsOnUI()) << "a graphic under a group that blocks no rays is not in the way";
    // This point lies outside both images.
    PointAt({500, 1500});
    EXPECT_FALSE(UiHelper::IsOnUI());
    EXPECT_TRUE(UiHelper::RaycastMouse().empty()) << "the shared list is emptied before each cast";
}

TEST_F(UiHelperTests, AFingerDownCountsAsThePointer) {
    // No Move comes first: the press itself, by pointer 7, brings the position, and (150, 250) is
    // inside the button.
    Engine::Input::Get().Push({.kind = Engine::PointerEventKind::Press, .position = {150, 250}, .pointer = 7});
    application.RunFrames(1);
    EXPECT_TRUE(UiHelper::IsOnUI());
}

}  // namespace
}  // namespace Brennic
