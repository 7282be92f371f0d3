/*
 * Checks how CameraConstantWidth resizes an orthographic camera when the screen height changes
 * while the width stays at 1080. Cameras are built from JSON templates, a frame is run so that the
 * component can act, and the size is read back. The expected sizes assume a design of 1080 by 1920
 * unless the template gives another.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "LayoutTestFixture.h"
#include "engine/camera/Camera.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Utilities {
namespace {

using Engine::Camera;

class CameraConstantWidthTests : public LayoutTest {
protected:
    // A camera of size 8 on an object with the component, which blends by `widthOrHeight`.
    Camera& MakeCamera(float widthOrHeight, bool widthKept = false) {
        // Doubled braces are fmt's way to write a literal one; the single pairs take the two
        // arguments, and a bool is written as true or false, which is valid JSON.
        std::string json = fmt::format(R"({{"name": "Camera", "components": [
            {{"type": "Camera", "orthographicSize": 8, "widthKept": {}}},
            {{"type": "CameraConstantWidth", "widthOrHeight": {}}}]}})",
                                       widthKept, widthOrHeight);
        // The counter gives each camera a template name of its own, so a template cached under an
        // earlier name cannot be served in its place.
        return *Build(json, fmt::format("templates/camera{}", ++made)).GetComponent<Camera>();
    }

    static void SetScreenHeight(int height) { Engine::Screen::Get().SetWindowSize({1080, height}, {1080, height}); }

    int made = 0;
};

TEST_F(CameraConstantWidthTests, TheSizeBlendsBetweenKeepingTheDesignedWidthAndHeight) {
    struct Case {
        int screenHeight;
        float widthOrHeight;
        float size;
    };
    // On 1080 x 2400 the designed width needs 2400 / 1920 of the designed size.
    const Case cases[] = {
        {1920, 0, 8},    {1920, 0.5f, 8}, {1920, 1, 8},   {2400, 0, 10}, {2400, 1, 8},
        {2400, 0.5f, 9}, {2400, 2, 8},    {2400, -1, 10}, {2160, 0, 9},  {2160, 0.25f, 8.75f},
    };
    // The blend is linear and its weight is held within 0 and 1. A height of 2160 needs 8 * 2160 /
    // 1920 = 9 to keep the width, and a weight of 0.25 goes a quarter of the way back to 8, which
    // is 8.75. Weights of 2 and -1 act as 1 and 0.
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} high, widthOrHeight {}", test.screenHeight, test.widthOrHeight));
        SetScreenHeight(test.screenHeight);
        Camera& camera = MakeCamera(test.widthOrHeight);
        application.RunFrames(1);
        EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), test.size);
        // With the width fully kept, half of it is 4.5 at every screen height.
        if (test.widthOrHeight <= 0) EXPECT_FLOAT_EQ(camera.GetHalfExtents().x, 8 * 1080.0f / 1920);
    }
}

TEST_F(CameraConstantWidthTests, AResizedScreenIsFollowedFromTheNextFrame) {
    Camera& camera = MakeCamera(0);
    application.RunFrames(1);
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 8);
    SetScreenHeight(2400);
    application.RunFrames(1);
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 10);
    // Worked out from the current size instead of the first one, the result would stay at 10,
    // since this height scales by 1.
    SetScreenHeight(1920);
    application.RunFrames(1);
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 8) << "the size it started with stays the designed one";
}

TEST_F(CameraConstantWidthTests, ACameraThatKeptItsWidthItselfHandsTheSizingOver) {
    SetScreenHeight(2400);
    Camera& camera = MakeCamera(0, true);
    application.RunFrames(1);
    // Left on, the camera's own correction would be applied on top of the component's. With it
    // off, size 10 on 1080 x 2400 gives a half width of 10 * 1080 / 2400 = 4.5.
    EXPECT_FALSE(camera.IsWidthKept());
    EXPECT_FLOAT_EQ(camera.GetHalfExtents().x, 8 * 1080.0f / 1920) << "the width is made up for once, not twice";
}

TEST_F(CameraConstantWidthTests, ItSizesANamedCameraOrSaysThatThereIsNone) {
    SetScreenHeight(2400);
    // The component sits on the parent and finds its camera by the child's name. Its default
    // resolution equals the screen set above, so the scale is 1 and the size stays 6.
    Engine::SceneObject& root = Build(R"({"name": "Rig", "components": [
        {"type": "CameraConstantWidth", "componentCamera": "Lens", "defaultResolution": [1080, 2400]}],
      "children": [{"name": "Lens", "components": [{"type": "Camera", "orthographicSize": 6}]}]})",
                                      "templates/rig");
    Camera& lens = *root.FindChild("Lens")->GetComponent<Camera>();
    Build(R"({"name": "Lensless", "components": [{"type": "CameraConstantWidth"}]})", "templates/lensless");
    application.RunFrames(3);
    EXPECT_FLOAT_EQ(lens.GetOrthographicSize(), 6) << "the screen is the one it was designed for";
    EXPECT_EQ(application.GetLog().GetErrorCount(), 1) << "once, at start, not every frame";
    EXPECT_TRUE(application.GetLog().Contains("The constant width on \"Lensless\" has no camera to size"));
}

}  // namespace
}  // namespace Utilities
