/*
 * Drives a ScrollRect with simulated presses, moves, releases and wheel turns and checks where its
 * content ends up. The fixture builds the same small canvas for each test, which then feeds input,
 * runs frames and reads the result back from the content's anchored position. Gliding and
 * springing back happen as frames pass, so the number of frames run matters to what is checked.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/PackedColour.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
namespace {

// A 600 x 600 view at the screen's lower left over a list 2000 high, which starts at its top.
class ScrollRectTests : public UiTest {
protected:
    ScrollRectTests() {
        Canvas& canvas = MakeCanvas("Canvas");
        Image& view = MakeImage(canvas.GetObject(), "View", {0, 0}, {600, 600});
        view.GetObject().AddComponent<RectMask2D>();
        // Anchored and pivoted at its top, so an anchored y of 0 shows the start of the list and a
        // larger y shows what lies further down. The end is reached at 2000 - 600 = 1400.
        content = &MakeElement(view.GetObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
        // With the list at its start, its bottom lies at 600 - 2000 = -1400 on the screen, so the
        // item spans 400 to 500 there.
        item = &MakeImage(content->GetObject(), "Item", {100, 1800}, {400, 100});
        item->SetColour({1, 0, 0, 1});
        scroll = &view.GetObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        Frame();
    }

    float GetScrolled() const { return content->GetAnchoredPosition().y; }

    // Presses, passes the drag threshold, then drags by `distance` in one move.
    void Drag(float distance) {
        Press({300, 300});
        // These 20 units only turn the press into a drag. A drag of 100 therefore ends at 320 +
        // 100 = 420, which is where the test has to release.
        MoveTo({300, 320});
        MoveTo({300, 320 + distance});
    }

    RectTransform* content = nullptr;
    Image* item = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTests, ADragMovesTheContentAndALetGoGlidesOnSlowingDown) {
    Drag(100);
    EXPECT_FLOAT_EQ(GetScrolled(), 100) << "the motion up to the threshold is not applied";
    Release({300, 420});
    float afterRelease = GetScrolled();
    EXPECT_GT(afterRelease, 100);
    Frame();
    float firstStep = GetScrolled() - afterRelease;
    // Comparing one step now with one 30 frames later shows the slowing without tying the test to
    // a rate.
    Frame(30);
    float before = GetScrolled();
    Frame();
    float laterStep = GetScrolled() - before;
    EXPECT_GT(firstStep, 0);
    EXPECT_GT(laterStep, 0);
    EXPECT_LT(laterStep, firstStep);

    Frame(300);
    EXPECT_EQ(scroll->GetVelocity(), glm::vec2(0)) << "it comes to rest";
    float rest = GetScrolled();
    Frame(10);
    EXPECT_FLOAT_EQ(GetScrolled(), rest);

    // Pressing a gliding list stops it.
    Drag(200);
    Release({300, 520});
    Press({300, 300});
    EXPECT_EQ(scroll->GetVelocity(), glm::vec2(0));
    float held = GetScrolled();
    Frame(10);
    EXPECT_FLOAT_EQ(GetScrolled(), held);
}

TEST_F(ScrollRectTests, PastItsEndAnElasticViewStretchesLessThanDraggedAndSpringsBackAClampedOneStops) {
    Drag(-200);
    EXPECT_LT(GetScrolled(), 0);
    EXPECT_GT(GetScrolled(), -200);
    Release({300, 120});
    Frame(60);
    EXPECT_NEAR(GetScrolled(), 0, 0.05f);

    scroll->SetMovement(ScrollMovement::Clamped);
    Drag(-200);
    EXPECT_FLOAT_EQ(GetScrolled(), 0);
    // The same drag goes on: 1880 units up is more than the 1400 there is to scroll, so the far
    // end must hold as well.
    MoveTo({300, 2000});
    EXPECT_FLOAT_EQ(GetScrolled(), 1400) << "the bottom end";
    Release({300, 2000});
    Frame(60);
    EXPECT_FLOAT_EQ(GetScrolled(), 1400);
}

TEST_F(ScrollRectTests, TheWheelScrollsBySensitivityAndTheNormalizedPositionReadsAndSetsTheView) {
    Wheel({300, 300}, -1);
    EXPECT_FLOAT_EQ(GetScrolled(), ScrollRect::DefaultScrollSensitivity) << "towards the player shows what is below";
    // One notch down and two up leave the content one notch before its start.
    Wheel({300, 300}, 2);
    EXPECT_LT(GetScrolled(), 0) << "past the top";
    Frame(60);
    EXPECT_NEAR(GetScrolled(), 0, 0.05f);
    Wheel({900, 900}, -1);
    EXPECT_NEAR(GetScrolled(), 0, 0.05f) << "the wheel elsewhere scrolls nothing";

    EXPECT_NEAR(scroll->GetNormalizedPosition().y, 1, 1e-4f);
    glm::vec2 reported{-1, -1};
    scroll->OnValueChanged.Subscribe([&reported](glm::vec2 position) { reported = position; });
    // Vertically 1 is the start of the list and 0 its end, so 0.5 stands for half of 1400.
    scroll->SetNormalizedPosition(RectAxis::Vertical, 0);
    EXPECT_FLOAT_EQ(GetScrolled(), 1400);
    scroll->SetNormalizedPosition(RectAxis::Vertical, 0.5f);
    EXPECT_FLOAT_EQ(GetScrolled(), 700);
    Frame();
    EXPECT_NEAR(reported.y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTests, TheContentsDrawCommandsCarryTheViewportsClip) {
    const DrawList2D& list = content->GetCanvas()->GetDrawList();
    bool found = false;
    for (const DrawCommand2D& command : list.commands) {
        for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            // The item's vertices are told apart by its red colour; `found` makes the test fail if
            // none turned up.
            if (list.vertices[list.indices[i]].colour != PackColour(item->GetColour())) continue;
            EXPECT_EQ(command.clip, glm::ivec4(0, 0, 600, 600));
            found = true;
        }
    }
    EXPECT_TRUE(found);

    // Scrolled out of the view, the item is cut off for presses too.
    EXPECT_EQ(TopAt({300, 450}), &item->GetObject());
    scroll->SetNormalizedPosition(RectAxis::Vertical, 0);
    Frame();
    // The list has moved up by 1400, so the item now spans 1800 to 1900, above the view's top at
    // 600.
    EXPECT_EQ(TopAt({300, 1850}), nullptr);
}

}  // namespace
}  // namespace Engine
