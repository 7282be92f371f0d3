/*
 * Checks the offsets PinToSafeArea works out for a safe area, then what the component does to a
 * stretched rectangle as its object activates. Insets are tested through GetOffsets alone, with
 * made-up numbers, because the safe area of a desktop screen is the whole screen. The component
 * tests therefore expect offsets of zero, and start from a margin of 25 so that a pin that did
 * nothing would show.
 */
#include <gtest/gtest.h>

#include "ScreenTestFixture.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/DeviceOrientationObserver.h"
#include "framework/screen/PinToSafeArea.h"

namespace Brennic::Tools {
namespace {

using Engine::RectTransform;
using Engine::SceneObject;

void ExpectOffsets(const PinToSafeArea::Offsets& offsets, glm::vec2 min, glm::vec2 max) {
    EXPECT_EQ(offsets.min, min);
    EXPECT_EQ(offsets.max, max);
}

TEST(PinToSafeAreaOffsetsTests, PortraitFitsAllFourEdgesAndLandscapeTheSidesAlone) {
    const glm::vec2 screen{1080, 2400};
    // A notch at the top and the right, a gesture bar at the bottom.
    const Engine::ScreenRect safeArea{{0, 50}, {1040, 2250}};
    // The minimum is the safe area's lower left corner. The maximum is its upper right corner less
    // the screen size: 0 + 1040 - 1080 = -40 and 50 + 2250 - 2400 = -100. Landscape keeps the x
    // values and sets both y values to 0.
    ExpectOffsets(PinToSafeArea::GetOffsets(OrientationType::Portrait, safeArea, screen), {0, 50}, {-40, -100});
    ExpectOffsets(PinToSafeArea::GetOffsets(OrientationType::Landscape, safeArea, screen), {0, 0}, {-40, 0});
    const Engine::ScreenRect wholeScreen{{0, 0}, screen};
    ExpectOffsets(PinToSafeArea::GetOffsets(OrientationType::Portrait, wholeScreen, screen), {0, 0}, {0, 0});
    // 2 is neither of the two orientations, and GetOffsets throws for it instead of falling back
    // on one of them.
    EXPECT_THROW((void)PinToSafeArea::GetOffsets(static_cast<OrientationType>(2), safeArea, screen),
                 Engine::ArgumentOutOfRangeError);
}

class PinToSafeAreaTests : public ScreenTest {
protected:
    // A rectangle stretched over a screen-sized parent, kept 25 in from its edges, pinned when it activates.
    PinToSafeArea& MakePin(OrientationType orientation) {
        SceneObject& parent = scene.CreateObject("Screen");
        // The panel's anchors stretch it over this parent, so its size follows from the parent's.
        // With offsets of zero it is exactly as large as the screen.
        RectTransform::Of(parent).SetSizeDelta(Engine::Screen::Get().GetSize());
        SceneObject& object = scene.CreateObject("Panel", &parent);
        // Inactive until the orientation is set, because the pin reads it when it activates.
        object.SetActive(false);
        rect = &RectTransform::Of(object);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({25, 25});
        rect->SetOffsetMax({-25, -25});
        PinToSafeArea& pin = object.AddComponent<PinToSafeArea>();
        pin.SetOrientationType(orientation);
        object.SetActive(true);
        return pin;
    }

    RectTransform* rect = nullptr;
};

TEST_F(PinToSafeAreaTests, OnADesktopEitherPinFillsTheScreenAndNeitherListensForChanges) {
    for (OrientationType orientation : {OrientationType::Portrait, OrientationType::Landscape}) {
        SCOPED_TRACE(static_cast<int>(orientation));
        // Each pass builds a new parent and panel, and `rect` moves on to the newest, so the
        // second orientation also starts from the margin of 25.
        MakePin(orientation);
        EXPECT_EQ(rect->GetOffsetMin(), glm::vec2(0, 0));
        EXPECT_EQ(rect->GetOffsetMax(), glm::vec2(0, 0));
        EXPECT_EQ(rect->GetSize(), Engine::Screen::Get().GetSize());
    }
    // Frames are run first, so that an observer made after the activation would be noticed too.
    application.RunFrames(2);
    EXPECT_FALSE(DeviceOrientationObserver::Exists()) << "no inset, so nothing made the observer";
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

TEST_F(PinToSafeAreaTests, ContentNamesTheOrientationAndAnUnknownOneFailsTheCreation) {
    SetScreenHeight(2400);
    SceneObject& root =
        Build(R"({"name": "Screen", "components": [{"type": "RectTransform", "sizeDelta": [1080, 2400]}],
      "children": [{"name": "Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-50, -50]},
        {"type": "PinToSafeArea", "orientationType": "Portrait"}]}]})");
    SceneObject& panel = *root.FindChild("Panel");
    EXPECT_EQ(panel.GetComponent<PinToSafeArea>()->GetOrientationType(), OrientationType::Portrait);
    // Between anchors stretched over 1080 x 2400, the sizeDelta of -50 made the panel 1030 x 2350.
    // The full size therefore shows that the pin ran with the orientation from the content.
    EXPECT_EQ(RectTransform::Of(panel).GetSize(), glm::vec2(1080, 2400));

    // The failure comes during activation and ends up in the log, so MakePin still returns and
    // `rect` is the new panel, not the one built from content.
    MakePin(static_cast<OrientationType>(2));
    EXPECT_EQ(application.GetLog().GetErrorCount(), 1);
    EXPECT_TRUE(application.GetLog().Contains("The safe area pin on \"Panel\" has orientationType 2"));
    EXPECT_EQ(rect->GetOffsetMin(), glm::vec2(25, 25)) << "an unknown orientation moves nothing";
}

}  // namespace
}  // namespace Brennic::Tools
