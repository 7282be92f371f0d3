/*
 * Drives DeviceOrientationObserver by whole application frames and by direct calls of Observe with
 * a chosen orientation, safe area and screen width. The fixture subscribes to both events and
 * notes each in `heard`, which TakeHeard empties as it returns it, so a check covers only what was
 * raised since the one before. The observer compares what it is given with what it saw last, so
 * the order of calls within a test matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/screen/DeviceOrientationObserver.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

using Engine::ScreenOrientation;
using Engine::ScreenRect;

constexpr float Width = 1080;
constexpr float Height = 2400;
const ScreenRect WholeScreen{{0, 0}, {Width, Height}};

class DeviceOrientationObserverTests : public ::testing::Test {
protected:
    DeviceOrientationObserverTests() {
        observer.OnDeviceOrientationChange.Subscribe([this] { heard.emplace_back("change"); });
        observer.OnDeviceOrientationChangeTo.Subscribe([this](ScreenOrientation orientation) {
            // The tests use Portrait alone, so this holds for each event raised, whichever test
            // raised it.
            EXPECT_EQ(orientation, ScreenOrientation::Portrait);
            heard.emplace_back("change to");
        });
    }

    // What the events said since the last call.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    ::Testing::TestApplication application;
    // Members are built in the order they are declared: the application and a scene exist before
    // GetInstance is called, and `heard` exists before the constructor body subscribes.
    Engine::Scene& scene = application.Get().GetScenes().CreateScene("Test");
    DeviceOrientationObserver& observer = DeviceOrientationObserver::GetInstance();
    std::vector<std::string> heard;
};

// Comparing with the whole list also pins the order: the plain event comes before the one that
// carries the orientation.
const std::vector<std::string> OneChange{"change", "change to"};

TEST_F(DeviceOrientationObserverTests, TheFirstFramePublishesTheOrientationAndADesktopNeverChangesAfter) {
    EXPECT_FALSE(observer.GetOrientation().has_value());
    application.RunFrames(1);
    EXPECT_EQ(observer.GetOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(TakeHeard(), OneChange);

    Engine::Screen::Get().SetWindowSize({1080, 2400}, {1080, 2400});
    application.RunFrames(5);
    EXPECT_TRUE(TakeHeard().empty()) << "a desktop's safe area is the whole screen, whatever its height";

    observer.SetOrientation(ScreenOrientation::Portrait);
    EXPECT_TRUE(TakeHeard().empty()) << "the same orientation again is no change";
}

TEST_F(DeviceOrientationObserverTests, AFrameThatRotatedLeavesTheSafeAreaToTheNextFrame) {
    // The left inset is 60 and the right one 0, since 60 + (1080 - 60) = 1080.
    const ScreenRect notchOnTheLeft{{60, 0}, {Width - 60, Height}};
    // Going from no orientation to Portrait counts as a rotation. The second call passes the same
    // values and still raises a change, because only then is the inset of 60 compared; the third
    // finds nothing new.
    observer.Observe(ScreenOrientation::Portrait, notchOnTheLeft, Width);
    EXPECT_EQ(TakeHeard(), OneChange) << "the rotation alone is raised in its frame";
    observer.Observe(ScreenOrientation::Portrait, notchOnTheLeft, Width);
    EXPECT_EQ(TakeHeard(), OneChange) << "the next frame sees the inset the rotation frame skipped";
    observer.Observe(ScreenOrientation::Portrait, notchOnTheLeft, Width);
    EXPECT_TRUE(TakeHeard().empty());
}

TEST_F(DeviceOrientationObserverTests, AnyMoveOfAHorizontalInsetIsAChange) {
    observer.Observe(ScreenOrientation::Portrait, WholeScreen, Width);
    // Drops the change raised by the first orientation, so that the rows below start from a known
    // orientation with no insets.
    TakeHeard();
    struct Case {
        const char* name;
        ScreenRect safeArea;
        bool changed;
    };
    // A hair is 1/128 of a pixel, which these sums keep exactly.
    constexpr float Hair = 1.0f / 128;
    // The rows depend on their order, as each is compared with the one before. In the left edge
    // row the right edge is Hair + (Width - 44 - 2 * Hair) = Width - 44 - Hair, the same as in the
    // row above, so the left inset alone has moved.
    const Case cases[] = {
        {"unchanged", WholeScreen, false},
        {"a notch on the right", {{0, 0}, {Width - 44, Height}}, true},
        {"the same notch", {{0, 0}, {Width - 44, Height}}, false},
        {"the right edge by a hair", {{0, 0}, {Width - 44 - Hair, Height}}, true},
        {"the left edge by a hair", {{Hair, 0}, {Width - 44 - 2 * Hair, Height}}, true},
        {"bottom and top insets are not watched", {{Hair, 80}, {Width - 44 - 2 * Hair, Height - 160}}, false},
        {"back to the whole screen", WholeScreen, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        observer.Observe(ScreenOrientation::Portrait, test.safeArea, Width);
        EXPECT_EQ(TakeHeard(), test.changed ? OneChange : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace Brennic
