/*
 * Drives the camera scroll through real pointer events, then checks the camera's z and the ground
 * seen at chosen screen points. A test calls `Start` first, because that creates the camera and
 * the container `Get` resolves from. Each pull begins from the view the last one left.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/input/FieldFixture.h"

namespace Gameplay::Testing {
namespace {

class CameraScrollingSystemTests : public FieldFixture {
protected:
    [[nodiscard]] float CameraZ() const { return camera->GetTransform().GetPosition().z; }
    void SetCameraZ(float z) {
        glm::vec3 position = camera->GetTransform().GetPosition();
        camera->GetTransform().SetPosition({position.x, position.y, z});
    }

    // Where the ray through a screen point meets the ground.
    [[nodiscard]] glm::vec3 GroundUnder(glm::vec2 screen) const {
        Engine::Ray ray = camera->ScreenPointToRay(screen);
        // The ray is followed until y is zero: from y = 20 with a direction y of -0.766 (a pitch
        // of 50 degrees) that is 26.1 units along.
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }

    // Presses the ground at `at` and pulls the finger down the screen by `pixels`, in steps, then holds it there.
    void PullDown(glm::vec2 at, float pixels) {
        Press(at);
        // Screen y grows upward, so pulling down subtracts: 300 pixels become ten moves of 30, one
        // frame each.
        for (int step = 1; step <= 10; ++step) MoveTo(at - glm::vec2(0, pixels * static_cast<float>(step) / 10));
        _app.RunFrames(60);
    }
};

TEST_F(CameraScrollingSystemTests, TheLimitsShowTheLevelBetweenItsEdgesWithHalfACellToSpare) {
    Start(40);
    const float Screen = static_cast<float>(Engine::Screen::Get().GetHeight());
    EXPECT_FLOAT_EQ(CameraZ(), Get<CameraScrollingSystem>().GetMinValue()) << "a level starts at its lowest view";
    EXPECT_NEAR(GroundUnder({540, 0}).z, -0.5f, 1e-3);
    SetCameraZ(Get<CameraScrollingSystem>().GetMaxValue());
    // With 40 rows the up edge stands at z = 39, and half a cell more gives 39.5.
    EXPECT_NEAR(GroundUnder({540, Screen}).z, 39.5f, 1e-3);
}

TEST_F(CameraScrollingSystemTests, TheFingerPullsTheGroundAlongUntilTheLimit) {
    Start(40);
    const float start = CameraZ();
    const glm::vec2 at = ScreenOf(4, 8);
    const glm::vec3 grabbed = GroundUnder(at);
    PullDown(at, 300);
    EXPECT_GT(CameraZ(), start);
    EXPECT_NEAR(GroundUnder(at - glm::vec2(0, 300)).z, grabbed.z, 0.05f)
        << "the ground first pressed is under the finger again";
    Release();

    // `at` is a screen point, so it now lies over ground farther up the level, and the repeated
    // pulls add up until the limit holds.
    PullDown(at, 1500);
    Release();
    PullDown(at, 1500);
    EXPECT_NEAR(CameraZ(), Get<CameraScrollingSystem>().GetMaxValue(), 1e-4);
}

TEST_F(CameraScrollingSystemTests, ALevelShorterThanTheViewKeepsTheCameraAtItsLowest) {
    Start(6);
    const float start = CameraZ();
    EXPECT_FLOAT_EQ(start, Get<CameraScrollingSystem>().GetMinValue());
    PullDown(ScreenOf(4, 3), 600);
    EXPECT_FLOAT_EQ(CameraZ(), start);
}

TEST_F(CameraScrollingSystemTests, APressOverTheInterfaceDoesNotScroll) {
    Start(40);
    Engine::SceneObject& canvas = GetGameScene().CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& panel = GetGameScene().CreateObject("Panel", &canvas);
    Engine::RectTransform& rect = Engine::RectTransform::Of(panel);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    panel.AddComponent<Engine::Image>();
    const float start = CameraZ();
    PullDown(ScreenOf(4, 8), 300);
    EXPECT_FLOAT_EQ(CameraZ(), start);
}

TEST_F(CameraScrollingSystemTests, ADraggedUnitLocksTheFingerScrollAndPushesTheViewAtTheEdges) {
    Start(40);
    // Height and pitch put the view's centre 20 / tan 50 = 16.8 units ahead of the camera, so z =
    // 2 centres it near 18.8.
    SetCameraZ(2);
    // In the middle of the view, away from the edges that scroll.
    Put("brawler", {{4, 18}});
    const float Screen = static_cast<float>(Engine::Screen::Get().GetHeight());
    Press(ScreenOf(4, 18));
    MoveTo({540, Screen * 0.5f});
    EXPECT_FLOAT_EQ(CameraZ(), 2.0f) << "dragging a unit does not pull the ground";

    MoveTo({540, Screen * 0.95f});
    // Read after the move's own frame, so the difference covers just the next 30. At 0.95 of the
    // height the finger is inside the top 0.15 that scrolls.
    float pushed = CameraZ();
    _app.RunFrames(30);
    EXPECT_NEAR(CameraZ() - pushed, 8.0f * 30 / 60, 1e-3) << "the settings' speed, per second of game time";

    MoveTo({540, Screen * 0.05f});
    pushed = CameraZ();
    _app.RunFrames(30);
    EXPECT_NEAR(pushed - CameraZ(), 8.0f * 30 / 60, 1e-3);
    Release();
    // The pull below needs an empty cell, since pressing a unit would start a drag and lock the
    // scroll.
    ASSERT_EQ(CellAt(0, 18).GetEntityObject(), nullptr);

    // Released, the finger scrolls the ground again.
    const float released = CameraZ();
    PullDown(ScreenOf(0, 18), 300);
    EXPECT_GT(CameraZ(), released);
}

}  // namespace
}  // namespace Gameplay::Testing
