/*
 * Checks when ForceRebuildLayout and ForceRebuildChildLayouts really cause a layout, by comparing
 * the canvas's running count of passes before and after an action. A count read before any frame
 * is run tells a rebuild done at once from one that waits for the next frame. Tests let the canvas
 * settle before taking a baseline, so the difference holds only what they caused.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "LayoutTestFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "utilities/layout/ForceRebuildChildLayouts.h"
#include "utilities/layout/ForceRebuildLayout.h"

namespace Utilities {
namespace {

using Engine::SceneObject;

// A canvas with a list of three rows, each of which forces its layout; the third row is hidden. The canvas counts
// its layout passes, so a test can tell a rebuild from nothing.
constexpr std::string_view ListTemplate = R"({
  "name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [{"name": "List",
    "components": [{"type": "RectTransform", "sizeDelta": [600, 900]}, {"type": "VerticalLayoutGroup"},
                   {"type": "ForceRebuildLayout"}, {"type": "ForceRebuildChildLayouts"}],
    "children": [
      {"name": "Row0", "components": [{"type": "RectTransform"}, {"type": "ForceRebuildLayout"}]},
      {"name": "Row1", "components": [{"type": "RectTransform"}, {"type": "ForceRebuildLayout"}]},
      {"name": "Row2", "active": false, "components": [{"type": "RectTransform"}, {"type": "ForceRebuildLayout"}]}]}]})";

class ForceRebuildLayoutTests : public LayoutTest {
protected:
    void SetUp() override {
        SceneObject& root = Build(ListTemplate, "templates/list");
        canvas = root.GetComponent<Engine::Canvas>();
        list = root.FindChild("List");
        row = root.FindChild("List/Row0")->GetComponent<ForceRebuildLayout>();
        // Has to come last: the components have just become active, and the rebuilds that follow
        // from that must be over before a test counts.
        Settle();
    }

    // Runs frames until nothing waits to be laid out.
    void Settle() { application.RunFrames(3); }
    // The count is never reset here, so only the difference from an earlier reading means
    // anything.
    [[nodiscard]] uint64_t GetLayouts() const { return canvas->GetStats().layouts; }

    // These three point into objects that the scene owns; the fixture only borrows them.
    Engine::Canvas* canvas = nullptr;
    SceneObject* list = nullptr;
    ForceRebuildLayout* row = nullptr;
};

TEST_F(ForceRebuildLayoutTests, BecomingActiveRebuildsAtOnceAndAgainOneFrameLater) {
    // The row is already enabled after SetUp, so it is switched off first to make the later call a
    // real change.
    row->SetEnabled(false);
    Settle();
    uint64_t before = GetLayouts();
    row->SetEnabled(true);
    EXPECT_EQ(GetLayouts(), before + 1) << "at once";
    application.RunFrames(1);
    EXPECT_EQ(GetLayouts(), before + 2) << "one frame later";
    Settle();
    EXPECT_EQ(GetLayouts(), before + 2) << "and no more";
}

TEST_F(ForceRebuildLayoutTests, AManualRebuildWaitsAFrameAndBecomingInactiveDropsIt) {
    uint64_t before = GetLayouts();
    row->ManualRebuild();
    EXPECT_EQ(GetLayouts(), before);
    application.RunFrames(1);
    EXPECT_EQ(GetLayouts(), before + 1);

    row->ManualRebuild();
    // No frame runs between the request and this line, so the rebuild is still waiting when the
    // row is disabled. The count then stays at the one pass from the first request.
    row->SetEnabled(false);
    Settle();
    EXPECT_EQ(GetLayouts(), before + 1) << "the waiting rebuild was dropped";
}

TEST_F(ForceRebuildLayoutTests, AManualRebuildOfAnInactiveObjectDoesNothingAndReactivatingRebuildsAtOnce) {
    SceneObject& rowObject = row->GetObject();
    rowObject.SetActive(false);
    // Hiding a row can itself call for a layout, so the baseline is read only after these frames.
    Settle();
    uint64_t before = GetLayouts();
    row->ManualRebuild();
    Settle();
    EXPECT_EQ(GetLayouts(), before);

    rowObject.SetActive(true);
    // Read without running a frame, so this is the immediate rebuild alone and not the one that
    // follows a frame later.
    EXPECT_EQ(GetLayouts(), before + 1);
}

TEST_F(ForceRebuildLayoutTests, AListRebuildsItselfAndItsActiveRowsOnceEachInTheNextFrame) {
    uint64_t before = GetLayouts();
    // The list object also carries a ForceRebuildLayout of its own; a total of three passes shows
    // that it adds no second one for the list.
    list->GetComponent<ForceRebuildChildLayouts>()->ManualRebuild();
    EXPECT_EQ(GetLayouts(), before);
    application.RunFrames(1);
    EXPECT_EQ(GetLayouts(), before + 3) << "the list and its two shown rows; the hidden row waits";
    Settle();
    EXPECT_EQ(GetLayouts(), before + 3);
}

}  // namespace
}  // namespace Utilities
