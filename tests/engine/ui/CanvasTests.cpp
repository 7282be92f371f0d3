/*
 * Builds small canvases from boxes, images, masks, groups and buttons, then checks the draw lists
 * they produce and how much work each change costs. The usual path is to change something, run
 * Frame() so that the canvas lays out and fills, and read its draw list or its running counters.
 * Graphics are told apart by their packed colours, so one that is looked up needs a colour that
 * does not clash with the others. Partial updates are judged against a whole fill of the same
 * canvas, compared corner by corner.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/render/DrawLists2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PackedColour.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {
namespace {

// Pure colours serve as labels: the helpers below find a graphic's vertices by its exact packed
// colour.
const glm::vec4 Red{1, 0, 0, 1};
const glm::vec4 Green{0, 1, 0, 1};
const glm::vec4 Blue{0, 0, 1, 1};

// The bounds, in list space, of the vertices drawn in `colour`.
Rect BoundsOf(const DrawList2D& list, uint32_t colour) {
    // Starts inside out so that the first match sets both ends. With no match min stays above max,
    // which equals no rect that a test expects.
    glm::vec2 min(1e9f);
    glm::vec2 max(-1e9f);
    for (const Vertex2D& vertex : list.vertices) {
        if (vertex.colour != colour) continue;
        min = glm::min(min, glm::vec2(vertex.position));
        max = glm::max(max, glm::vec2(vertex.position));
    }
    return Rect::FromMinMax(min, max);
}

// The match is exact: a faded, darkened or greyed vertex no longer counts under its original
// colour, which the tests use to show that a graphic has changed.
int CountVertices(const DrawList2D& list, uint32_t colour) {
    int count = 0;
    for (const Vertex2D& vertex : list.vertices) count += vertex.colour == colour ? 1 : 0;
    return count;
}

// The clip of the command that draws the vertex with this index.
glm::ivec4 ClipOfVertex(const DrawList2D& list, uint32_t vertex) {
    for (const DrawCommand2D& command : list.commands) {
        // A command covers a run of the index list, not of the vertices, so the vertex has to be
        // looked for through the indices.
        for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            if (list.indices[i] == vertex) return command.clip;
        }
    }
    // Records the failure and lets the test go on. The zero clip returned here is also what an
    // unclipped command carries, so the failure message is what tells them apart.
    ADD_FAILURE() << "no command draws vertex " << vertex;
    return {};
}

// Gives an index rather than the vertex, so that ClipOfVertex can take it. When nothing matches it
// fails the test and returns 0.
uint32_t FirstVertexOf(const DrawList2D& list, uint32_t colour) {
    for (uint32_t i = 0; i < list.vertices.size(); ++i) {
        if (list.vertices[i].colour == colour) return i;
    }
    ADD_FAILURE() << "no vertex has the colour";
    return 0;
}

using CanvasTests = UiTest;

TEST_F(CanvasTests, GraphicsDrawInHierarchyOrderInScreenPixelsAndJoinOneCommand) {
    Canvas& canvas = MakeCanvas("Canvas", 3);
    // Positions are relative to the parent: the child at 10, 10 in a parent at 100, 200 lands at
    // 110, 210 on the screen.
    Image& parent = MakeImage(canvas.GetObject(), "Parent", {100, 200}, {300, 100});
    parent.SetColour(Red);
    Image& child = MakeImage(parent.GetObject(), "Child", {10, 10}, {50, 50});
    child.SetColour(Green);
    Image& sibling = MakeImage(canvas.GetObject(), "Sibling", {500, 500}, {100, 100});
    sibling.SetColour(Blue);
    sibling.SetCornerRadius(20);
    Frame();

    const DrawList2D& list = canvas.GetDrawList();
    EXPECT_TRUE(DrawLists2D::Get().Contains(&list));
    EXPECT_EQ(list.space, CanvasSpace::Screen);
    EXPECT_EQ(list.sortingOrder, 3);
    // Parent, then its child, then the sibling.
    ASSERT_GE(list.vertices.size(), 9u);
    // A plain image takes four vertices, so the parent fills 0 to 3, the child 4 to 7, and the
    // sibling starts at 8.
    EXPECT_EQ(list.vertices[0].colour, PackColour(Red));
    EXPECT_EQ(list.vertices[4].colour, PackColour(Green));
    EXPECT_EQ(list.vertices[8].colour, PackColour(Blue));
    EXPECT_EQ(BoundsOf(list, PackColour(Red)), Rect({100, 200}, {300, 100}));
    EXPECT_EQ(BoundsOf(list, PackColour(Green)), Rect({110, 210}, {50, 50}));
    Rect rounded = BoundsOf(list, PackColour(Blue));
    EXPECT_NEAR(rounded.GetMin().x, 500, 1e-3f);
    EXPECT_NEAR(rounded.GetMax().y, 600, 1e-3f);
    EXPECT_GT(CountVertices(list, PackColour(Blue)), 4) << "rounded corners are drawn as geometry";
    ASSERT_EQ(list.commands.size(), 1u) << "plain colour with no clip is one command";
    // The single command spans the whole index list, so no triangle is left undrawn.
    EXPECT_EQ(list.commands[0].indexCount, list.indices.size());

    canvas.GetObject().SetActive(false);
    // No Frame() comes between: a canvas switched off must leave the registered lists at once, not
    // at its next update.
    EXPECT_FALSE(DrawLists2D::Get().Contains(&list));
}

TEST_F(CanvasTests, AnUnchangedCanvasRebuildsNothingAndEachChangeRedoesOnlyWhatItMust) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& row = MakeBox(canvas.GetObject(), "Row", {0, 0}, {600, 100});
    row.GetObject().AddComponent<HorizontalLayoutGroup>();
    // The images are made with no size because the layout group shares the row among them: 600
    // between two gives 300 each.
    Image& first = MakeImage(row.GetObject(), "First", {0, 0}, {0, 0});
    MakeImage(row.GetObject(), "Second", {0, 0}, {0, 0});
    Frame();
    CanvasStats before = canvas.GetStats();
    // The version stands still as long as the list is not rebuilt, which the five idle frames
    // check along with the counters.
    uint64_t version = canvas.GetDrawList().version;
    Frame(5);
    EXPECT_EQ(canvas.GetStats().layouts, before.layouts);
    EXPECT_EQ(canvas.GetStats().fills, before.fills);
    EXPECT_EQ(canvas.GetDrawList().version, version);

    // A colour: a fill, no layout.
    first.SetColour(Red);
    Frame();
    EXPECT_EQ(canvas.GetStats().layouts, before.layouts);
    EXPECT_EQ(canvas.GetStats().fills, before.fills + 1);
    // The new colour keeps the 300 wide rect, which shows that the fill used the layout already
    // worked out.
    EXPECT_EQ(BoundsOf(canvas.GetDrawList(), PackColour(Red)), Rect({0, 0}, {300, 100}));

    // A move: a fill, no layout.
    row.GetTransform().SetLocalPosition(row.GetTransform().GetLocalPosition() + glm::vec3(10, 0, 0));
    Frame();
    EXPECT_EQ(canvas.GetStats().layouts, before.layouts);
    EXPECT_EQ(canvas.GetStats().fills, before.fills + 2);
    EXPECT_EQ(BoundsOf(canvas.GetDrawList(), PackColour(Red)), Rect({10, 0}, {300, 100}));

    // A size, and a new child: a layout each.
    row.SetSizeDelta({900, 100});
    Frame();
    EXPECT_EQ(canvas.GetStats().layouts, before.layouts + 1);
    // 900 shared by two is 450 each; the third child then brings it back to 300.
    EXPECT_EQ(BoundsOf(canvas.GetDrawList(), PackColour(Red)), Rect({10, 0}, {450, 100}));
    MakeImage(row.GetObject(), "Third", {0, 0}, {0, 0});
    Frame();
    EXPECT_EQ(BoundsOf(canvas.GetDrawList(), PackColour(Red)), Rect({10, 0}, {300, 100}));

    // Leaving for another canvas rebuilds both.
    Canvas& other = MakeCanvas("Other");
    Frame();
    // Taken after a first frame, so that the new canvas's own first layout is not counted as
    // caused by the move.
    CanvasStats otherBefore = other.GetStats();
    first.GetObject().SetParent(&other.GetObject());
    Frame();
    EXPECT_EQ(CountVertices(canvas.GetDrawList(), PackColour(Red)), 0);
    EXPECT_EQ(CountVertices(other.GetDrawList(), PackColour(Red)), 4);
    // The arriving graphic costs the receiving canvas exactly one layout, while the canvas it left
    // must no longer hold its vertices.
    EXPECT_EQ(other.GetStats().layouts, otherBefore.layouts + 1);
}

// What a list draws, triangle corner by triangle corner, with each command's page and clip: two lists that draw
// the same give the same, however their vertices are numbered.
struct DrawnCorner {
    glm::vec3 position;
    glm::vec2 uv;
    uint32_t colour;
    // Compared by address: two corners match when they use the very same page, not pages with
    // equal content.
    const TexturePage* page;
    glm::ivec4 clip;
    bool operator==(const DrawnCorner&) const = default;
};
// Follows the commands in order and resolves each index to its vertex. Draw order therefore counts
// in the comparison, whereas vertices that no index refers to do not.
std::vector<DrawnCorner> Drawn(const DrawList2D& list) {
    std::vector<DrawnCorner> corners;
    for (const DrawCommand2D& command : list.commands) {
        for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            const Vertex2D& vertex = list.vertices[list.indices[i]];
            corners.push_back({vertex.position, vertex.uv, vertex.colour, command.page, command.clip});
        }
    }
    return corners;
}

TEST_F(CanvasTests, AChangeRedoesOnlyItsBranchAndTheListDrawsWhatAWholeFillWould) {
    Canvas& canvas = MakeCanvas("Canvas");
    std::vector<Image*> heads;
    for (int i = 0; i < 5; ++i) {
        // Each row is a direct child of the canvas and so a branch of its own, the unit in which
        // layouts and fills are redone here.
        RectTransform& row = MakeBox(canvas.GetObject(), "Row" + std::to_string(i), {0, 100.0f * i}, {400, 80});
        row.GetObject().AddComponent<HorizontalLayoutGroup>();
        Image& left = MakeImage(row.GetObject(), "Left", {0, 0}, {0, 0});
        // Shades that differ from row to row make a branch drawn in the wrong place show up in the
        // comparison. Row 3 gets 0.6 red, which is looked up further down.
        left.SetColour({0.2f * i, 0, 0, 1});
        MakeImage(row.GetObject(), "Right", {0, 0}, {0, 0}).SetColour({0, 0.2f * i, 0, 1});
        heads.push_back(&left);
    }
    Frame();
    // Copies what the partial update drew before the whole fill overwrites the list, then compares
    // the two. The canvas is left freshly filled, so each change starts from a clean list, but the
    // fill also moves the counters.
    auto expectSameAsAWholeFill = [&](const char* after) {
        std::vector<DrawnCorner> partial = Drawn(canvas.GetDrawList());
        canvas.MarkFillDirty();
        canvas.Update();
        EXPECT_EQ(partial, Drawn(canvas.GetDrawList())) << after;
    };
    CanvasStats before = canvas.GetStats();

    // A colour in one branch refills that branch alone, in place.
    heads[1]->SetColour(Red);
    Frame();
    EXPECT_EQ(canvas.GetStats().branchFills, before.branchFills + 1);
    EXPECT_EQ(canvas.GetStats().layouts, before.layouts);
    expectSameAsAWholeFill("a colour");

    // A size in one branch lays out that branch alone.
    before = canvas.GetStats();
    // The parent of a head is its row, so this resizes row 2, and its layout group has to share
    // out the new width.
    heads[2]->GetObject().GetParent()->GetComponent<RectTransform>()->SetSizeDelta({800, 80});
    Frame();
    EXPECT_EQ(canvas.GetStats().branchLayouts, before.branchLayouts + 1);
    EXPECT_EQ(canvas.GetStats().branchFills, before.branchFills + 1);
    expectSameAsAWholeFill("a size");

    // More vertices in a middle branch, a branch moved last, one gone and one new: the list is put together anew.
    heads[2]->SetCornerRadius(20);
    Frame();
    expectSameAsAWholeFill("a rounded corner");
    // Nothing inside the branch changes, only its place among its siblings, yet it must now be
    // drawn after the others.
    heads[0]->GetObject().GetParent()->SetAsLastSibling();
    Frame();
    expectSameAsAWholeFill("a new order");
    heads[3]->GetObject().GetParent()->SetActive(false);
    MakeImage(canvas.GetObject(), "Late", {0, 600}, {50, 50}).SetColour(Blue);
    Frame();
    // This is the shade of row 3, so its branch has left the list together with the row.
    EXPECT_EQ(CountVertices(canvas.GetDrawList(), PackColour({0.6f, 0, 0, 1})), 0);
    EXPECT_EQ(CountVertices(canvas.GetDrawList(), PackColour(Blue)), 4);
    expectSameAsAWholeFill("a branch gone and one new");

    // A move deep inside a branch refills it; nothing changed redoes nothing.
    heads[4]->GetTransform().SetLocalPosition(heads[4]->GetTransform().GetLocalPosition() + glm::vec3(0, 5, 0));
    Frame();
    expectSameAsAWholeFill("a move");
    before = canvas.GetStats();
    Frame(3);
    EXPECT_EQ(canvas.GetStats().fills, before.fills);
    EXPECT_EQ(canvas.GetStats().layouts, before.layouts);
}

// A branch of the same structure is patched in place: only what changed is written, and the list always draws what a
// whole fill would, also when a change no longer fits the old stretch and the branch is filled anew.
TEST_F(CanvasTests, APatchedBranchWritesOnlyWhatChangedAndDrawsWhatAWholeFillWould) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = MakeBox(canvas.GetObject(), "Panel", {100, 100}, {600, 300});
    CanvasGroup& group = panel.GetObject().AddComponent<CanvasGroup>();
    std::vector<Image*> icons;
    for (int i = 0; i < 6; ++i) {
        icons.push_back(&MakeImage(panel.GetObject(), "Icon" + std::to_string(i), {20.0f + 90 * i, 200}, {80, 80}));
        icons.back()->SetCornerRadius(10);
        icons.back()->SetColour({0.1f * i, 0.5f, 0, 1});
    }
    RectTransform& bar = MakeBox(panel.GetObject(), "Bar", {20, 20}, {500, 40});
    // The fill is held by anchors, as a share of the bar's width: half of 500 is 250 at first, and
    // the changes below take it to 375 and then 125.
    RectTransform& fill = MakeElement(bar.GetObject(), "Fill", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0});
    Image& fillImage = fill.GetObject().AddComponent<Image>();
    fillImage.SetColour(Green);
    MakeImage(canvas.GetObject(), "Other", {800, 800}, {50, 50}).SetColour(Blue);
    Frame();
    // Counted from the list rather than written as a number, so that the expected writes follow
    // however many vertices an image takes.
    const size_t fillVertices = static_cast<size_t>(CountVertices(canvas.GetDrawList(), PackColour(Green)));

    // The same check as in the test above: save the corners, force a whole fill, compare. It
    // leaves a whole fill behind for the next change to patch.
    auto expectSameAsAWholeFill = [&](const std::string& after) {
        std::vector<DrawnCorner> partial = Drawn(canvas.GetDrawList());
        canvas.MarkFillDirty();
        canvas.Update();
        EXPECT_EQ(partial, Drawn(canvas.GetDrawList())) << after;
    };
    struct Change {
        std::string name;
        std::function<void()> make;
        // True when the branch keeps its structure and is patched, false when its vertices no
        // longer fit the old stretch and it is filled anew. With none, the counters are not
        // checked but the drawing still is.
        std::optional<bool> patched;  // none: destroyed and new graphics may take one update or two
        // An exact number is set for the bar's fill, where writing more than its own vertices
        // would mean that unchanged icons were written too.
        size_t vertexWrites;          // 0: any number
    };
    // The entries run in this order on the same canvas and build on one another: the icon switched
    // off is the one switched on again, and the group's fade is undone by the entry after it. The
    // functions capture by reference and act when the loop calls them, not when the table is
    // built.
    const std::vector<Change> changes = {
        {"a bar's fill grows", [&] { fill.SetAnchors({0, 0}, {0.75f, 1}); }, true, fillVertices},
        {"a colour", [&] { icons[2]->SetColour(Red); }, true, 0},
        {"a group fades", [&] { group.SetAlpha(0.5f); }, true, 0},
        {"and shows fully again", [&] { group.SetAlpha(1); }, true, 0},
        {"the panel moves", [&] { panel.GetTransform().SetLocalPosition({150, 120, 0}); }, true, 0},
        {"a square corner draws fewer vertices", [&] { icons[1]->SetCornerRadius(0); }, false, 0},
        {"a graphic is switched off", [&] { icons[3]->SetEnabled(false); }, false, 0},
        {"and on again", [&] { icons[3]->SetEnabled(true); }, false, 0},
        {"a graphic is replaced by another",
         [&] {
             // The old component is asked for its object once more on the next line, before the
             // pointer in `icons` moves on to its replacement.
             icons[4]->Destroy();
             icons[4] = &icons[4]->GetObject().AddComponent<Image>();
             icons[4]->SetColour(Blue);
         },
         std::nullopt, 0},
        {"the bar's fill shrinks", [&] { fill.SetAnchors({0, 0}, {0.25f, 1}); }, true, fillVertices},
    };
    for (const Change& change : changes) {
        // Both readings have to lie between two comparisons, since the whole fill made by
        // expectSameAsAWholeFill would otherwise be counted as part of the change.
        CanvasStats before = canvas.GetStats();
        change.make();
        Frame();
        CanvasStats after = canvas.GetStats();
        if (change.patched) {
            EXPECT_EQ(after.branchPatches - before.branchPatches, *change.patched ? 1u : 0u) << change.name;
            // A patch counts as a branch fill too, so the number is one whether the branch was
            // patched or filled anew. A second one would mean that the branch of "Other" had been
            // redone.
            EXPECT_EQ(after.branchFills - before.branchFills, 1u) << change.name << ": the other branch stays";
        }
        if (change.vertexWrites > 0)
            EXPECT_EQ(after.vertexWrites - before.vertexWrites, change.vertexWrites) << change.name;
        expectSameAsAWholeFill(change.name);
    }
    // The last change anchors the fill at a quarter of the bar: 0.25 * 500 = 125.
    EXPECT_EQ(BoundsOf(canvas.GetDrawList(), PackColour(Green)).size.x, 125) << "the fill drawn where it now ends";

    // Nothing changed: nothing is written.
    CanvasStats before = canvas.GetStats();
    Frame(3);
    EXPECT_EQ(canvas.GetStats().vertexWrites, before.vertexWrites);
    EXPECT_EQ(canvas.GetStats().fills, before.fills);
}

TEST_F(CanvasTests, CanvasGroupsFadeTheirBranchAndNestedGroupsMultiply) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& outer = MakeImage(canvas.GetObject(), "Outer", {0, 0}, {100, 100});
    outer.SetColour(Red);
    Image& inner = MakeImage(outer.GetObject(), "Inner", {0, 0}, {50, 50});
    inner.SetColour(Green);
    Image& apart = MakeImage(canvas.GetObject(), "Apart", {200, 0}, {50, 50});
    apart.SetColour(Blue);
    // The group sits on the image's own object and fades that image as well as what lies below it,
    // so `inner` ends at 0.5 * 0.5 = 0.25.
    outer.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    CanvasGroup& innerGroup = inner.GetObject().AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    Frame();

    const DrawList2D& list = canvas.GetDrawList();
    // A fade scales the colour along with the alpha: 255 * 0.5 rounds to 0x80 in both the red and
    // the alpha byte. For the green, 255 * 0.25 rounds to 0x40.
    EXPECT_EQ(list.vertices[FirstVertexOf(list, FadeColour(PackColour(Red), 0.5f))].colour, 0x80000080u);
    EXPECT_EQ(CountVertices(list, 0x40004000u), 4) << "a quarter of the green";
    EXPECT_EQ(CountVertices(list, PackColour(Blue)), 4) << "outside the groups";

    innerGroup.SetAlpha(0);
    Frame();
    EXPECT_EQ(CountVertices(canvas.GetDrawList(), 0x40004000u), 0);
    // The eight are four for `outer` and four for `apart`. The faded branch leaves no transparent
    // vertices behind.
    EXPECT_EQ(canvas.GetDrawList().vertices.size(), 8u) << "a branch faded out draws nothing";
}

TEST_F(CanvasTests, MasksClipTheCommandsBelowThemAndNestedMasksIntersect) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& outer = MakeBox(canvas.GetObject(), "Outer", {100, 100}, {400, 400});
    outer.GetObject().AddComponent<RectMask2D>();
    // Placed partly outside its parent on purpose. On the screen it spans 300 to 600 across and 50
    // to 200 up, while the outer mask spans 100 to 500 both ways.
    RectTransform& inner = MakeBox(outer.GetObject(), "Inner", {200, -50}, {300, 150});
    inner.GetObject().AddComponent<RectMask2D>();
    // Far wider than the mask, so that just the command's clip keeps it inside.
    Image& inOuter = MakeImage(outer.GetObject(), "InOuter", {0, 0}, {1000, 10});
    inOuter.SetColour(Red);
    Image& inBoth = MakeImage(inner.GetObject(), "InBoth", {0, 0}, {10, 10});
    inBoth.SetColour(Green);
    Image& outside = MakeImage(canvas.GetObject(), "Outside", {0, 0}, {10, 10});
    outside.SetColour(Blue);
    Image& hidden = MakeImage(inner.GetObject(), "Hidden", {0, 0}, {10, 10});
    hidden.SetColour({1, 1, 0, 1});
    hidden.GetObject().AddComponent<RectMask2D>();
    // The mask keeps its height but loses its width, and an area of zero is enough to drop the
    // graphic.
    hidden.GetRectTransform().SetSizeDelta({0, 10});
    Frame();

    const DrawList2D& list = canvas.GetDrawList();
    EXPECT_EQ(ClipOfVertex(list, FirstVertexOf(list, PackColour(Red))), glm::ivec4(100, 100, 400, 400));
    // The overlap of both masks runs from 300 to 500 and from 100 to 200, written as position and
    // size. A zero clip, as for the blue image, means no clip at all.
    EXPECT_EQ(ClipOfVertex(list, FirstVertexOf(list, PackColour(Green))), glm::ivec4(300, 100, 200, 100));
    EXPECT_EQ(ClipOfVertex(list, FirstVertexOf(list, PackColour(Blue))), glm::ivec4(0));
    EXPECT_EQ(CountVertices(list, PackColour({1, 1, 0, 1})), 0) << "a mask with no area shows nothing";
    // The three are the overlap, the outer mask alone, and no clip. The hidden graphic must not
    // add a command of its own.
    EXPECT_EQ(list.commands.size(), 3u) << "one command for each clip, in order";
}

TEST_F(CanvasTests, ADisabledButtonGreysItsBranchAndAPressedOneSinksItsFaceAndContent) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& face = MakeImage(canvas.GetObject(), "Button", {100, 100}, {200, 100});
    face.SetColour(Green);
    face.SetLipHeight(12);
    Button& button = face.GetObject().AddComponent<Button>();
    Image& icon = MakeImage(face.GetObject(), "Icon", {20, 40}, {40, 40});
    icon.SetColour(Red);
    Frame();

    const DrawList2D& list = canvas.GetDrawList();
    // The lip takes 12 of the 100 in height: the face is 88 high and starts at 112, while the
    // darkened shape behind it has the same size and starts at 100.
    EXPECT_EQ(BoundsOf(list, PackColour(Green)), Rect({100, 112}, {200, 88})) << "the face, up on its lip";
    EXPECT_EQ(BoundsOf(list, DarkenColour(PackColour(Green), Image::DefaultLipShade)), Rect({100, 100}, {200, 88}));

    Press({150, 150});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(BoundsOf(canvas.GetDrawList(), PackColour(Green)), Rect({100, 100}, {200, 88})) << "down on its lip";
    // The icon stands at 100 + 40 = 140 at rest and sinks by the lip's 12 to 128, so content moves
    // with the face.
    EXPECT_EQ(BoundsOf(canvas.GetDrawList(), PackColour(Red)), Rect({120, 128}, {40, 40})) << "the icon sinks too";
    Release({150, 150});
    EXPECT_EQ(BoundsOf(canvas.GetDrawList(), PackColour(Red)), Rect({120, 140}, {40, 40}));

    button.SetInteractable(false);
    Frame();
    // Pure green and red have channels a whole 1 apart, so a spread within 0.2 shows that each
    // vertex was greyed, the icon's included. The alpha has to stay full: greying is not fading.
    for (const Vertex2D& vertex : canvas.GetDrawList().vertices) {
        glm::vec4 colour = UnpackColour(vertex.colour);
        EXPECT_NEAR(colour.r, colour.g, 0.2f);
        EXPECT_NEAR(colour.g, colour.b, 0.2f);
        EXPECT_EQ(colour.a, 1);
    }
    Press({150, 150});
    EXPECT_FALSE(button.IsPressed()) << "a disabled button does not sink";
}

TEST_F(CanvasTests, AWorldCanvasDrawsInWorldUnits) {
    SceneObject& object = scene.CreateObject("GameCanvas");
    // Turns the canvas to lie flat: its height now runs along the world's z axis, and y is the
    // same for all its points.
    object.GetTransform().SetLocalEulerAngles({90, 0, 0});
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::World);
    canvas.GetRectTransform().SetSizeDelta({9, 30});
    // The cell's centre is 4 + 0.5 = 4.5 across and 14.5 + 0.5 = 15 up, the middle of a 9 by 30
    // canvas. As the canvas is centred on its object at the origin, the cell spans -0.5 to 0.5.
    Image& cell = MakeImage(object, "Cell", {4, 14.5f}, {1, 1});
    cell.SetColour(Red);
    Frame();

    const DrawList2D& list = canvas.GetDrawList();
    EXPECT_EQ(list.space, CanvasSpace::World);
    ASSERT_EQ(list.vertices.size(), 4u);
    // Measured here in three dimensions because BoundsOf drops z, the axis that this canvas
    // extends along.
    glm::vec3 min(1e9f);
    glm::vec3 max(-1e9f);
    for (const Vertex2D& vertex : list.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // The canvas's centre cell, lying on the ground.
    EXPECT_NEAR(min.x, -0.5f, 1e-4f);
    EXPECT_NEAR(max.x, 0.5f, 1e-4f);
    EXPECT_NEAR(min.z, -0.5f, 1e-4f);
    EXPECT_NEAR(max.z, 0.5f, 1e-4f);
    EXPECT_NEAR(max.y - min.y, 0, 1e-4f);
}

}  // namespace
}  // namespace Engine
