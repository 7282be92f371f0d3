/*
 * Checks how a progress bar turns its value and maximum into a progress between 0 and 1, and how
 * the width of its fill follows. Each test starts from the same small bar, built from the template
 * at value 3 of 5. What the bar holds and what it shows are read apart, because the two differ
 * while the fill is moving.
 */
#include <gtest/gtest.h>

#include "ViewsTestFixture.h"
#include "engine/core/Errors.h"
#include "engine/views/ProgressBar.h"

namespace Engine {
namespace {

// A track 400 wide whose fill the bar stretches over the part of it that the progress says.
constexpr std::string_view BarTemplate = R"({
  "name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [400, 40]}, {"type": "Image"},
                                {"type": "ProgressBar", "fill": "Fill", "maximum": 5, "value": 3}],
  "children": [{"name": "Fill", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image"}]}]})";

class ProgressBarTests : public ViewsTest {
protected:
    void SetUp() override {
        SceneObject& root = Build(BarTemplate, "templates/bar");
        bar = root.GetComponent<ProgressBar>();
        fill = &RectTransform::Of(*root.FindChild("Fill"));
    }

    // The fill's anchors span the track and its sizeDelta is zero, so this width is the track's
    // 400 times the part the bar has given it.
    [[nodiscard]] float GetFillWidth() const { return fill->GetRect().size.x; }

    ProgressBar* bar = nullptr;
    RectTransform* fill = nullptr;
};

TEST_F(ProgressBarTests, TheContentsValueShowsFromTheStart) {
    // 3 of 5 is 0.6, and 0.6 of 400 is 240. The test runs no frame first, so the value from the
    // content must show without a move.
    EXPECT_FLOAT_EQ(bar->GetProgress(), 0.6f);
    EXPECT_FLOAT_EQ(GetFillWidth(), 240);
}

TEST_F(ProgressBarTests, MaximumValueAndProgressMakeTheFill) {
    struct Case {
        const char* name;
        void (*set)(ProgressBar&);
        // Kept apart from the progress because the value is not clamped: 7 of 5 stays 7 while its
        // progress stops at 1.
        float value;
        float progress;
    };
    const Case cases[] = {
        {"a value", [](ProgressBar& bar) { bar.SetValue(1, true); }, 1, 0.2f},
        {"a new maximum keeps the value", [](ProgressBar& bar) { bar.SetMaximum(10, true); }, 3, 0.3f},
        {"a progress is of the maximum", [](ProgressBar& bar) { bar.SetProgress(0.25f, true); }, 1.25f, 0.25f},
        {"past the maximum fills it", [](ProgressBar& bar) { bar.SetValue(7, true); }, 7, 1},
        {"below zero empties it", [](ProgressBar& bar) { bar.SetValue(-2, true); }, -2, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // An earlier case may have left the maximum at 10, so both are set back to 3 of 5. Passing
        // true applies a change at once, which lets the shown progress be checked without running
        // a frame.
        bar->SetMaximum(5, true);
        bar->SetValue(3, true);
        test.set(*bar);
        EXPECT_FLOAT_EQ(bar->GetValue(), test.value);
        EXPECT_FLOAT_EQ(bar->GetProgress(), test.progress);
        EXPECT_FLOAT_EQ(bar->GetShownProgress(), test.progress);
        EXPECT_FLOAT_EQ(GetFillWidth(), 400 * test.progress);
    }
}

TEST_F(ProgressBarTests, TheFillMovesToANewValueFromWhereItShows) {
    // Without the second argument the progress jumps to 1 while the shown progress still stands at
    // 0.6.
    bar->SetValue(5);
    EXPECT_FLOAT_EQ(bar->GetProgress(), 1);
    EXPECT_FLOAT_EQ(bar->GetShownProgress(), 0.6f) << "it moves in the frames to come";
    application.RunSeconds(0.1);
    float midway = bar->GetShownProgress();
    EXPECT_GT(midway, 0.6f);
    EXPECT_LT(midway, 1);

    // Turned back on its way: it leaves from where it is.
    bar->SetValue(0);
    application.RunFrames(1);
    EXPECT_LT(bar->GetShownProgress(), midway);
    // A single frame covers only part of the way down, so a value near 0 here would mean a jump to
    // the target.
    EXPECT_GT(bar->GetShownProgress(), 0.3f);
    application.RunSeconds(0.3);
    EXPECT_FALSE(bar->IsMoving());
    EXPECT_FLOAT_EQ(bar->GetShownProgress(), 0);
    EXPECT_FLOAT_EQ(GetFillWidth(), 0);
}

TEST_F(ProgressBarTests, AMaximumOfNothingOrANumberThatIsNoneIsRefused) {
    EXPECT_THROW(bar->SetMaximum(0), ArgumentOutOfRangeError);
    EXPECT_THROW(bar->SetMaximum(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(bar->SetValue(std::nanf("")), ArgumentOutOfRangeError);
    EXPECT_THROW(bar->SetProgress(INFINITY), ArgumentOutOfRangeError);
    // The refused calls left the bar as it was, still at 3 of 5.
    EXPECT_FLOAT_EQ(bar->GetProgress(), 0.6f);
}

}  // namespace
}  // namespace Engine
