/*
 * Pushes pointer events into Input's queue and runs frames one at a time to see which events each
 * frame takes. Events are applied in order, and a frame stops after a press, a release or a back,
 * leaving the rest queued. This way code that asks once a frame misses no quick tap, even when its
 * press and release arrive together.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {
namespace {

// Fingers carry their own IDs, while events made without one belong to the mouse.
constexpr uint64_t FirstFinger = 1;
constexpr uint64_t SecondFinger = 2;

PointerEvent Press(glm::vec2 position, uint64_t pointer = PointerEvent::Mouse) {
    return {.kind = PointerEventKind::Press, .position = position, .pointer = pointer};
}
PointerEvent Move(glm::vec2 position, uint64_t pointer = PointerEvent::Mouse) {
    return {.kind = PointerEventKind::Move, .position = position, .pointer = pointer};
}
PointerEvent Release(glm::vec2 position, uint64_t pointer = PointerEvent::Mouse) {
    return {.kind = PointerEventKind::Release, .position = position, .pointer = pointer};
}
PointerEvent Wheel(float notches) {
    return {.kind = PointerEventKind::Wheel, .wheel = notches};
}
PointerEvent Back() {
    return {.kind = PointerEventKind::Back};
}

class InputTests : public ::testing::Test {
protected:
    void Frame() { _application.RunFrames(); }

    Testing::TestApplication _application;
    // Members are initialised in order of declaration, so the application already exists when
    // Input::Get is called.
    Input& input = Input::Get();
};

TEST_F(InputTests, EventsBetweenTwoFramesAreAppliedOnePressOrReleaseAFrame) {
    input.Push(Move({100, 200}));
    input.Push(Press({100, 200}));
    input.Push(Move({150, 250}));
    input.Push(Release({160, 260}));
    input.Push(Press({300, 300}));
    EXPECT_FALSE(input.IsPointerDown()) << "events wait for the next frame";

    Frame();
    EXPECT_TRUE(input.WasPressedThisFrame());
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_FALSE(input.WasReleasedThisFrame());
    EXPECT_EQ(input.GetPointerPosition(), glm::vec2(100, 200)) << "the move after the press is not applied yet";

    Frame();
    EXPECT_FALSE(input.WasPressedThisFrame());
    EXPECT_TRUE(input.WasReleasedThisFrame());
    EXPECT_FALSE(input.IsPointerDown());
    // The move to (150, 250) and the release are applied in the same frame, and the later position
    // wins.
    EXPECT_EQ(input.GetPointerPosition(), glm::vec2(160, 260));

    Frame();
    EXPECT_TRUE(input.WasPressedThisFrame());
    EXPECT_FALSE(input.WasReleasedThisFrame());
    EXPECT_EQ(input.GetPointerPosition(), glm::vec2(300, 300));
    EXPECT_FALSE(input.HasQueuedEvents());

    Frame();
    EXPECT_FALSE(input.WasPressedThisFrame());
    EXPECT_FALSE(input.WasReleasedThisFrame());
    // The second press has had no release, so the pointer stays down although the press is no
    // longer new.
    EXPECT_TRUE(input.IsPointerDown());
}

TEST_F(InputTests, WheelTurnsAddUpForAFrameAndThoseAfterAPressWait) {
    input.Push(Wheel(1));
    input.Push(Wheel(0.5F));
    input.Push(Press({10, 10}));
    input.Push(Wheel(-2));
    Frame();
    // The two turns before the press add up to 1 + 0.5; the -2 behind it waits for the next frame.
    EXPECT_FLOAT_EQ(input.GetWheelDelta(), 1.5F);
    Frame();
    EXPECT_FLOAT_EQ(input.GetWheelDelta(), -2);
    Frame();
    EXPECT_FLOAT_EQ(input.GetWheelDelta(), 0);
}

TEST_F(InputTests, EachBackIsSeenInAFrameOfItsOwn) {
    // WasBackPressed is a yes or no, so two backs taken in one frame would look like one.
    input.Push(Back());
    input.Push(Back());
    Frame();
    EXPECT_TRUE(input.WasBackPressed());
    Frame();
    EXPECT_TRUE(input.WasBackPressed());
    Frame();
    EXPECT_FALSE(input.WasBackPressed());
}

TEST_F(InputTests, TheFirstFingerDownIsThePointerAndTheOthersAreOnlyCounted) {
    input.Push(Press({100, 100}, FirstFinger));
    input.Push(Press({500, 500}, SecondFinger));
    input.Push(Move({600, 600}, SecondFinger));
    input.Push(Move({120, 130}, FirstFinger));
    Frame();
    // The first finger's press ends the first frame's intake; the second frame takes up what was
    // queued behind it.
    Frame();
    EXPECT_EQ(input.GetTouchCount(), 2);
    EXPECT_FALSE(input.WasPressedThisFrame()) << "a second finger is no press";
    EXPECT_EQ(input.GetPointerPosition(), glm::vec2(120, 130));

    input.Push(Release({120, 130}, SecondFinger));
    // Releasing an unknown finger must not lower the count, which goes from 2 to 1 for the second
    // finger alone.
    input.Push(Release({1, 1}, 7));  // never pressed
    Frame();
    EXPECT_FALSE(input.WasReleasedThisFrame());
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_EQ(input.GetTouchCount(), 1);

    input.Push(Release({125, 135}, FirstFinger));
    Frame();
    EXPECT_TRUE(input.WasReleasedThisFrame());
    EXPECT_EQ(input.GetTouchCount(), 0);
}

}  // namespace
}  // namespace Engine
