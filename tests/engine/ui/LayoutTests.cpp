#include <array>

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {
namespace {

// The x and y spans an element covers on the screen, as {left, bottom, right, top}.
glm::vec4 Span(const RectTransform& rect) {
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

void ExpectSpan(const RectTransform& rect, glm::vec4 expected) {
    glm::vec4 actual = Span(rect);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << rect.GetObject().GetName() << " [" << i << "]";
}

class LayoutTests : public UiTest {
protected:
    LayoutTests() : canvas(MakeCanvas("Canvas")) {}

    RectTransform& MakeSized(SceneObject& parent, const std::string& name, LayoutSizes width, glm::vec2 size = {0, 0}) {
        RectTransform& rect = MakeBox(parent, name, {0, 0}, size);
        auto& element = rect.GetObject().AddComponent<LayoutElement>();
        element.SetMinSize({width.min, -1});
        element.SetPreferredSize({width.preferred, -1});
        element.SetFlexibleSize({width.flexible, -1});
        return rect;
    }

    Canvas& canvas;
};

TEST_F(LayoutTests, ARowGivesMinimumThenPreferredThenFlexibleRoomWithinPaddingAndSpacing) {
    RectTransform& row = MakeBox(canvas.GetObject(), "Row", {0, 0}, {500, 200});
    auto& group = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({.left = 10, .right = 20, .top = 30, .bottom = 40});
    group.SetSpacing(10);
    group.SetChildForceExpand(false, true);
    RectTransform& a = MakeSized(row.GetObject(), "A", {50, 100, 0});
    RectTransform& b = MakeSized(row.GetObject(), "B", {50, 100, 1});
    RectTransform& c = MakeSized(row.GetObject(), "C", {50, 100, 0});

    // Room beyond the preferred sizes goes to the flexible child; every child fills the height inside the padding.
    ExpectSpan(a, {10, 40, 110, 170});
    ExpectSpan(b, {120, 40, 370, 170});
    ExpectSpan(c, {380, 40, 480, 170});

    // Less room than the preferred sizes: each gets the same share of the way from its minimum.
    row.SetSizeDelta({250, 200});
    float each = 50 + 50.0f / 3;
    ExpectSpan(a, {10, 40, 10 + each, 170});
    ExpectSpan(c, {30 + 2 * each, 40, 30 + 3 * each, 170});

    // Forced expansion shares the rest equally when nobody asks for it.
    row.SetSizeDelta({500, 200});
    group.SetChildForceExpand(true, true);
    b.GetObject().GetComponent<LayoutElement>()->SetFlexibleSize({0, -1});
    ExpectSpan(a, {10, 40, 160, 170});
    ExpectSpan(c, {330, 40, 480, 170});
}

TEST_F(LayoutTests, AColumnThatDoesNotControlSizesAlignsItsChildrenAndSkipsTheOnesOutOfTheLayout) {
    RectTransform& column = MakeBox(canvas.GetObject(), "Column", {0, 0}, {400, 400});
    auto& group = column.GetObject().AddComponent<VerticalLayoutGroup>();
    group.SetControlChildSize(false, false);
    group.SetChildForceExpand(false, false);
    group.SetChildAlignment(Alignment::MiddleCenter);
    group.SetSpacing(10);
    RectTransform& wide = MakeBox(column.GetObject(), "Wide", {0, 0}, {200, 100});
    RectTransform& hidden = MakeBox(column.GetObject(), "Hidden", {0, 0}, {300, 300});
    hidden.GetObject().SetActive(false);
    RectTransform& loose = MakeBox(column.GetObject(), "Loose", {0, 0}, {300, 300});
    loose.GetObject().AddComponent<LayoutElement>().SetIgnoringLayout(true);
    loose.SetAnchors({0, 0}, {0, 0});
    loose.SetAnchoredPosition({5, 5});
    RectTransform& narrow = MakeBox(column.GetObject(), "Narrow", {0, 0}, {100, 50});

    // 160 of height in the middle of 400: from 120 to 280 measured from the top.
    ExpectSpan(wide, {100, 180, 300, 280});
    ExpectSpan(narrow, {150, 120, 250, 170});
    ExpectSpan(loose, {5, 5, 305, 305});

    // A child that appears takes its place at the next layout; what does not fit runs on from the top.
    hidden.GetObject().SetActive(true);
    Frame();
    ExpectSpan(wide, {100, 300, 300, 400});
    ExpectSpan(hidden, {50, -10, 350, 290});
    ExpectSpan(narrow, {150, -70, 250, -20});
}

TEST_F(LayoutTests, NestedGroupsAnswerTheirChildrensSizes) {
    RectTransform& column = MakeBox(canvas.GetObject(), "Column", {0, 0}, {600, 600});
    auto& outer = column.GetObject().AddComponent<VerticalLayoutGroup>();
    outer.SetChildForceExpand(false, false);
    RectTransform& row = MakeBox(column.GetObject(), "Row", {0, 0}, {0, 0});
    auto& inner = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    inner.SetSpacing(20);
    inner.SetPadding({.left = 5, .right = 5, .top = 0, .bottom = 0});
    inner.SetChildForceExpand(false, false);
    RectTransform& first = MakeSized(row.GetObject(), "First", {-1, 100, -1});
    first.GetObject().GetComponent<LayoutElement>()->SetPreferredSize({100, 80});
    MakeSized(row.GetObject(), "Second", {-1, 150, -1});

    // The row asks for its children's widths, spacing and padding, and for the tallest child's height.
    EXPECT_FLOAT_EQ(row.GetSize().x, 280);
    EXPECT_FLOAT_EQ(row.GetSize().y, 80);
    ExpectSpan(row, {0, 520, 280, 600});
    ExpectSpan(first, {5, 520, 105, 600});
}

TEST_F(LayoutTests, ForcedRebuildLaysOutABranchOutsideEveryCanvas) {
    SceneObject& loose = scene.CreateObject("Loose");
    RectTransform& row = RectTransform::Of(loose);
    row.SetSizeDelta({300, 100});
    loose.AddComponent<HorizontalLayoutGroup>();
    RectTransform& left = MakeBox(loose, "Left", {0, 0}, {0, 0});
    RectTransform& right = MakeBox(loose, "Right", {0, 0}, {0, 0});
    EXPECT_FLOAT_EQ(left.GetSize().x, 0) << "nothing lays out outside a canvas by itself";

    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(left.GetSize().x, 150);
    EXPECT_FLOAT_EQ(right.GetSize().y, 100);
    EXPECT_FLOAT_EQ(right.GetRect().GetMin().x + right.GetTransform().GetLocalPosition().x, 0);
}

}  // namespace
}  // namespace Engine
