/*
 * Checks the conversion of a world point seen by a camera into an anchored position on a scaled
 * canvas. One test goes the other way round first: it turns viewport points into world points,
 * whose canvas positions are known, and converts those. The other places a label at an object's
 * converted position and compares the two in screen pixels. Both rest on the camera and canvas
 * made in SetUp, where canvas units and pixels differ, so a conversion that mixed them up would
 * fail.
 */
#include <array>

#include <gtest/gtest.h>

#include "ScreenTestFixture.h"
#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/PositionOfUiAboveObject.h"

namespace Brennic {
namespace {

using Engine::Camera;
using Engine::RectTransform;
using Engine::SceneObject;

// The game's camera over the field, and an overlay canvas scaled to keep the height of 1080 x 1920 on the tallest
// screen, so that the canvas (864 x 1920 units) is not the screen (1080 x 2400 pixels).
class PositionOfUiAboveObjectTests : public ScreenTest {
protected:
    // This is SetUp and not a constructor because ASSERT_EQ returns from the function on failure,
    // which a constructor does not allow.
    void SetUp() override {
        SetScreenHeight(2400);
        SceneObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 20, 0});
        cameraObject.GetTransform().SetLocalEulerAngles({50, 0, 0});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetOrthographicSize(8.53f);
        camera->SetWidthKept(true);

        SceneObject& canvasObject = scene.CreateObject("Canvas");
        canvasObject.AddComponent<Engine::Canvas>();
        canvasObject.AddComponent<Engine::CanvasScaler>().SetMatchWidthOrHeight(1);
        canvasRect = &RectTransform::Of(canvasObject);
        application.RunFrames(1);
        // A match of 1 keeps the height, so the scale is 2400 / 1920 = 1.25 and the canvas
        // measures 1080 / 1.25 = 864 by 2400 / 1.25 = 1920 units.
        ASSERT_EQ(canvasRect->GetSize(), glm::vec2(864, 1920));
    }

    Camera* camera = nullptr;
    RectTransform* canvasRect = nullptr;
};

TEST_F(PositionOfUiAboveObjectTests, TheScreensCentreAndCornersMapToTheCanvasCentreAndHalfItsSize) {
    struct Case {
        const char* name;
        glm::vec2 viewport;
        glm::vec2 anchored;
    };
    // The expected position is (viewport - 0.5) * canvas size. For the last row that is -0.25 *
    // 864 = -216 and 0.25 * 1920 = 480.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0, 0}},
        {"top right", {1, 1}, {432, 960}},
        {"bottom left", {0, 0}, {-432, -960}},
        {"a quarter in from the top left", {0.25f, 0.75f}, {-216, 480}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Points at different depths behind the same viewport point must land on the same canvas
        // position.
        for (float depth : {5.0f, 40.0f}) {
            glm::vec3 world = camera->ViewportToWorldPoint({test.viewport, depth});
            glm::vec2 anchored = PositionOfUiAboveObject::GetAnchoredPosition(*camera, *canvasRect, world);
            EXPECT_NEAR(anchored.x, test.anchored.x, 1e-2f) << "at depth " << depth;
            EXPECT_NEAR(anchored.y, test.anchored.y, 1e-2f) << "at depth " << depth;
        }
    }
}

TEST_F(PositionOfUiAboveObjectTests, ALabelPlacedThereIsDrawnOverTheObject) {
    SceneObject& unit = scene.CreateObject("Unit");
    unit.GetTransform().SetLocalPosition({2.5f, 0.5f, 14});
    SceneObject& label = scene.CreateObject("Label", &canvasRect->GetObject());
    RectTransform& labelRect = RectTransform::Of(label);
    // The anchors stay as RectTransform creates them. The converted position counts from the
    // canvas centre, so a label anchored to a corner would end up away from the object.
    labelRect.SetSizeDelta({10, 10});
    labelRect.SetAnchoredPosition(
        PositionOfUiAboveObject::GetAnchoredPosition(*camera, *canvasRect, unit.GetTransform()));
    application.RunFrames(1);

    std::array<glm::vec3, 4> corners;
    labelRect.GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the label's centre. The canvas
    // is an overlay, whose world units are screen pixels, and that allows the comparison with
    // WorldToScreenPoint.
    glm::vec2 labelCentre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    glm::vec2 unitOnScreen(camera->WorldToScreenPoint(unit.GetTransform().GetPosition()));
    EXPECT_NEAR(labelCentre.x, unitOnScreen.x, 0.05f);
    EXPECT_NEAR(labelCentre.y, unitOnScreen.y, 0.05f);
}

}  // namespace
}  // namespace Brennic
