/*
 * Checks an orthographic camera's conversions between world, viewport, screen and ray, using the
 * game's own lens and a portrait screen of 1080 by 1920. The fixture sets up one camera, and the
 * tests convert sample points there and back, compare them with the matrices, or change the screen
 * and the lens and look at the extents. Other tests cover how the main camera is picked and how
 * impossible values are refused. Screen points carry their depth ahead of the camera in z, which
 * is what makes the way back possible.
 */
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "support/fixtures/TestApplication.h"

using namespace Engine;

namespace {

testing::AssertionResult IsNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The game's camera: orthographic, size 8.53 with the width kept, pitched 50 degrees, at x = 0, y = 20.
constexpr float GameSize = 8.53f;
constexpr float GamePitch = 50;
constexpr float GameHeight = 20;
// Points on and above the ground of a level, spread over the screen.
const glm::vec3 Points[] = {{0, 0, 16}, {3.5f, 0, 20}, {-4, 0, 8}, {2, 1.5f, 14}, {-1, 3, 25}};

class CameraTest : public testing::Test {
protected:
    // Runs after the member initializers below, so the camera already exists. The second pair
    // given to SetPixelRect is a size, not a corner.
    CameraTest() {
        _camera.GetTransform().SetLocalPosition({0, GameHeight, 0});
        _camera.GetTransform().SetLocalEulerAngles({GamePitch, 0, 0});
        _camera.SetOrthographicSize(GameSize);
        _camera.SetWidthKept(true);
        _camera.SetPixelRect({{0, 0}, {1080, 1920}});
    }

    // Must stay the first member: the scene is created from the application and the camera from
    // the scene, in the order of declaration.
    Testing::TestApplication _application;
    Scene& _scene = _application.Get().GetScenes().CreateScene("Test");
    Camera& _camera = _scene.CreateObject("Camera").AddComponent<Camera>();
};

TEST_F(CameraTest, PointsConvertToTheScreenAndBack) {
    for (const glm::vec3& point : Points) {
        glm::vec3 screen = _camera.WorldToScreenPoint(point);
        EXPECT_GT(screen.x, 0);
        EXPECT_LT(screen.x, 1080);
        EXPECT_GT(screen.y, 0);
        EXPECT_LT(screen.y, 1920);
        EXPECT_GT(screen.z, 0) << "the point lies ahead of the camera";
        EXPECT_TRUE(IsNear(_camera.ScreenToWorldPoint(screen), point, 1e-3f));
        glm::vec3 viewport = _camera.WorldToViewportPoint(point);
        // A hundredth of a pixel on 1080 is about 1e-5 of the viewport, so this tolerance and the
        // next one ask for much the same precision.
        EXPECT_TRUE(IsNear(_camera.ViewportToScreenPoint(viewport), screen, 1e-2f));
        EXPECT_TRUE(IsNear(_camera.ScreenToViewportPoint(screen), viewport, 1e-5f));
        EXPECT_TRUE(IsNear(_camera.ViewportToWorldPoint(viewport), point, 1e-3f));
    }
}

TEST_F(CameraTest, RayThroughAPointsScreenPositionPassesThroughThePoint) {
    for (const glm::vec3& point : Points) {
        glm::vec3 screen = _camera.WorldToScreenPoint(point);
        // The cast drops the depth, so the ray knows only the pixel and the point has to be found
        // again along it.
        Ray ray = _camera.ScreenPointToRay(glm::vec2(screen));
        // The dot product is the distance along the ray only because the direction has length 1;
        // otherwise GetPoint would miss the point below.
        float along = glm::dot(point - ray.origin, ray.direction);
        EXPECT_GT(along, 0);
        EXPECT_TRUE(IsNear(ray.GetPoint(along), point, 1e-3f));
        EXPECT_NEAR(_camera.WorldToViewportPoint(ray.origin).z, _camera.GetNearClipPlane(), 1e-3f);
    }
}

TEST_F(CameraTest, ScreenCentreIsTheViewportCentreOnTheCamerasAxis) {
    EXPECT_TRUE(IsNear(_camera.ScreenToViewportPoint({540, 960, 0}), {0.5f, 0.5f, 0}, 1e-6f));
    const Transform& transform = _camera.GetTransform();
    // At depth 26 the axis has dropped 26 * sin 50, about 19.9, from a height of 20, so this point
    // lies just above the ground.
    glm::vec3 ahead = transform.GetPosition() + transform.GetForward() * 26.0f;
    EXPECT_TRUE(IsNear(_camera.ScreenToWorldPoint({540, 960, 26}), ahead, 1e-4f));
    EXPECT_TRUE(IsNear(_camera.WorldToScreenPoint(ahead), {540, 960, 26}, 1e-2f));
    // The camera looks down at the ground and up the level.
    EXPECT_LT(transform.GetForward().y, 0);
    EXPECT_GT(transform.GetForward().z, 0);
}

TEST_F(CameraTest, AGroundCellIs112PixelsWideAnd86High) {
    glm::vec3 corner = _camera.WorldToScreenPoint({0, 0, 20});
    glm::vec3 right = _camera.WorldToScreenPoint({1, 0, 20});
    glm::vec3 up = _camera.WorldToScreenPoint({0, 0, 21});
    // The screen's 1920 pixels show 2 * 8.53 units of height, which is about 112.5 pixels for a
    // unit across the view.
    EXPECT_NEAR(right.x - corner.x, 112, 1);
    EXPECT_NEAR(right.y, corner.y, 1e-3f);
    // The ground is seen at a slant, so a unit along z shrinks by sin 50: 112.5 * 0.766 is about
    // 86.
    EXPECT_NEAR(up.y - corner.y, 86, 1);
    EXPECT_NEAR(up.x, corner.x, 1e-3f);
}

TEST_F(CameraTest, ATallerScreenKeepsTheWidthOrTheHeight) {
    glm::vec2 reference = _camera.GetHalfExtents();
    EXPECT_NEAR(reference.y, GameSize, 1e-5f);
    _camera.SetPixelRect({{0, 0}, {1080, 2400}});
    EXPECT_NEAR(_camera.GetHalfExtents().x, reference.x, 1e-5f);
    // With the width kept, the extra height shows more of the world: 8.53 * 2400 / 1920 is about
    // 10.66, and a ground cell keeps its 112 pixels.
    EXPECT_NEAR(_camera.GetHalfExtents().y, GameSize * 2400 / 1920, 1e-4f);
    EXPECT_NEAR(_camera.WorldToScreenPoint({1, 0, 20}).x - _camera.WorldToScreenPoint({0, 0, 20}).x, 112, 1);

    _camera.SetWidthKept(false);
    EXPECT_NEAR(_camera.GetHalfExtents().y, GameSize, 1e-5f);
    // Now the height is fixed and the width gives way, from about 4.80 to 8.53 * 1080 / 2400,
    // about 3.84.
    EXPECT_NEAR(_camera.GetHalfExtents().x, GameSize * 1080 / 2400, 1e-5f);
}

TEST_F(CameraTest, AViewportOffTheScreenOriginShiftsScreenPoints) {
    _camera.SetPixelRect({{100, 200}, {540, 960}});
    // The middle is the origin plus half the size: 100 + 270 and 200 + 480. The depth of 3 passes
    // through unchanged.
    EXPECT_TRUE(IsNear(_camera.ViewportToScreenPoint({0.5f, 0.5f, 3}), {370, 680, 3}, 1e-4f));
    for (const glm::vec3& point : Points) {
        EXPECT_TRUE(IsNear(_camera.ScreenToWorldPoint(_camera.WorldToScreenPoint(point)), point, 1e-3f));
    }
}

TEST_F(CameraTest, MatricesPlacePointsWhereTheConversionsDo) {
    _camera.SetClipPlanes(1, 100);
    glm::mat4 clip = _camera.GetProjectionMatrix() * _camera.GetViewMatrix();
    for (const glm::vec3& point : Points) {
        glm::vec4 projected = clip * glm::vec4(point, 1);
        glm::vec3 viewport = _camera.WorldToViewportPoint(point);
        // An orthographic projection leaves w at 1, so the values below can be compared without
        // dividing by it.
        EXPECT_NEAR(projected.w, 1, 1e-6f);
        // The viewport runs from 0 to 1 and clip space from -1 to 1, so 0.5 becomes 0.
        EXPECT_NEAR(projected.x, viewport.x * 2 - 1, 1e-4f);
        EXPECT_NEAR(projected.y, viewport.y * 2 - 1, 1e-4f);
        // Depth runs from -1 on the near plane to 1 on the far one.
        EXPECT_NEAR(projected.z, -1 + 2 * (viewport.z - 1) / 99, 1e-4f);
    }
}

TEST_F(CameraTest, MainCameraIsTheFirstActiveOneMarkedMain) {
    // The fixture's camera exists but is not marked, and an unmarked camera does not stand in.
    EXPECT_EQ(Camera::GetMain(), nullptr);
    Camera& first = _scene.CreateObject("First").AddComponent<Camera>();
    Camera& second = _scene.CreateObject("Second").AddComponent<Camera>();
    first.SetMain(true);
    second.SetMain(true);
    EXPECT_EQ(Camera::GetMain(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::GetMain(), &second);
    first.SetEnabled(true);
    second.SetMain(false);
    // Switched off and on again, the first camera holds its mark and its place.
    EXPECT_EQ(Camera::GetMain(), &first);

    first.GetObject().Destroy();
    // The destroyed camera is looked for only after a frame has run. The second lost its mark
    // above, so nothing is left to find.
    _application.RunFrames(1);
    EXPECT_EQ(Camera::GetMain(), nullptr);
    second.SetMain(true);
    EXPECT_EQ(Camera::GetMain(), &second);
}

TEST_F(CameraTest, ImpossibleLensesAreRefused) {
    EXPECT_THROW(_camera.SetOrthographicSize(0), ArgumentOutOfRangeError);
    EXPECT_THROW(_camera.SetClipPlanes(10, 10), ArgumentOutOfRangeError);
    EXPECT_THROW(_camera.SetPixelRect({{0, 0}, {1080, 0}}), ArgumentOutOfRangeError);
    // The refused calls must leave the former lens and screen in place.
    EXPECT_FLOAT_EQ(_camera.GetOrthographicSize(), GameSize);
    EXPECT_FLOAT_EQ(_camera.GetAspect(), 1080.0f / 1920);
}

}  // namespace
