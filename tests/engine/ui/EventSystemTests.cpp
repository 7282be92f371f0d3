/*
 * Simulates taps, presses, moves and releases on a 1080 by 1920 screen and checks which UI object
 * takes them. The tests build canvases in the fixture's scene, run a frame so that layout and
 * drawing catch up, then send pointer input at screen points. Buttons made by the fixture append
 * themselves to one shared list, whose size and last entry tell which of them fired. Later tests
 * add what can take a press away or keep it: a scroll view, a toggle group, and a dark layer whose
 * drawn triangles are compared with where presses get through.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutDimmer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {
namespace {

// Whether any triangle of the list covers a point (in list space, x and y).
bool Covers(const DrawList2D& list, glm::vec2 point) {
    // Twice the signed area of triangle a, b, p: positive when p lies to the left of the line from
    // a to b, zero when it is on the line.
    auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        glm::vec2 a(list.vertices[list.indices[i]].position);
        glm::vec2 b(list.vertices[list.indices[i + 1]].position);
        glm::vec2 c(list.vertices[list.indices[i + 2]].position);
        float ab = side(a, b, point);
        float bc = side(b, c, point);
        float ca = side(c, a, point);
        // Either winding counts, so all three signs must agree but may be plus or minus. A point
        // exactly on an edge gives zero and is not covered, so probe points should keep off the
        // edges between triangles.
        if ((ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0)) return true;
    }
    return false;
}

class EventSystemTests : public UiTest {
protected:
    // A button with a face that takes rays, counting its clicks.
    Button& MakeButton(SceneObject& parent, const std::string& name, glm::vec2 corner, glm::vec2 size) {
        Image& face = MakeImage(parent, name, corner, size);
        Button& button = face.GetObject().AddComponent<Button>();
        button.OnClick.Subscribe([this, &button] { clicks.push_back(&button); });
        return button;
    }

    [[nodiscard]] Button* GetLastClick() const { return clicks.empty() ? nullptr : clicks.back(); }

    // One entry per click in the order they happened, so a button clicked twice appears twice.
    std::vector<Button*> clicks;
};

TEST_F(EventSystemTests, RayCastsVisitTheTopCanvasFirstAndInACanvasTheLastDrawnGraphicFirst) {
    SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 10, 0});
    cameraObject.GetTransform().SetLocalEulerAngles({90, 0, 0});
    cameraObject.AddComponent<Camera>().SetMain(true);
    SceneObject& worldObject = scene.CreateObject("World");
    worldObject.GetTransform().SetLocalEulerAngles({90, 0, 0});
    Canvas& world = worldObject.AddComponent<Canvas>();
    world.SetRenderMode(CanvasRenderMode::World);
    // The highest order in this test, yet its image is expected last: the sorting order does not
    // lift a world canvas above the other canvases.
    world.SetSortingOrder(100);
    world.GetRectTransform().SetSizeDelta({2, 2});
    // The canvas spans -1 to 1 around the origin, so this image covers -0.5 to 0.5 and lies under
    // the middle of the screen, where the ray is cast.
    Image& onGround = MakeImage(worldObject, "OnGround", {0.5f, 0.5f}, {1, 1});

    Canvas& low = MakeCanvas("Low", 0);
    Image& back = MakeImage(low.GetObject(), "Back", {0, 0}, {1080, 1920});
    Image& front = MakeImage(back.GetObject(), "Front", {500, 900}, {100, 100});
    // Overlaps Front at the tested point (540, 960). As a later sibling of Back it is drawn after
    // Back and Back's child, so it must be hit before both.
    Image& later = MakeImage(low.GetObject(), "Later", {520, 920}, {100, 100});
    Canvas& high = MakeCanvas("High", 5);
    Image& highImage = MakeImage(high.GetObject(), "HighImage", {0, 0}, {1080, 1920});
    // Shares order 5 with High; between equals the canvas made later is expected on top.
    Canvas& tie = MakeCanvas("Tie", 5);
    Image& tieImage = MakeImage(tie.GetObject(), "TieImage", {0, 0}, {1080, 1920});
    Frame();

    std::vector<RaycastResult> results;
    // An assertion that stops the test, because the checks below index six results.
    ASSERT_EQ(EventSystem::Get().RaycastAll({540, 960}, results), 6u);
    const Graphic* expected[] = {&tieImage, &highImage, &later, &front, &back, &onGround};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(results[i].graphic, expected[i]) << "at " << i;
    EXPECT_EQ(results[5].canvas, &world);
    EXPECT_NEAR(results[5].worldPosition.y, 0, 1e-4f) << "through the main camera onto the ground";

    // Order 1 puts Tie below High (5) but above Low (0), so the first two results swap. No frame
    // runs in between: the next raycast must already use the new order.
    tie.SetSortingOrder(1);
    EXPECT_EQ(EventSystem::Get().RaycastAll({540, 960}, results), 6u);
    EXPECT_EQ(results[0].graphic, &highImage);
    EXPECT_EQ(results[1].graphic, &tieImage);
}

TEST_F(EventSystemTests, GroupsThatBlockNoRaysNonTargetsAndMasksLetThePointerThrough) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& floor = MakeImage(canvas.GetObject(), "Floor", {0, 0}, {1080, 1920});
    Image& ghost = MakeImage(canvas.GetObject(), "Ghost", {0, 0}, {100, 100});
    ghost.GetObject().AddComponent<CanvasGroup>().SetBlockingRaycasts(false);
    // Has no group of its own, so it shows that the parent's group lets rays through its children
    // too.
    MakeImage(ghost.GetObject(), "GhostChild", {0, 0}, {100, 100});
    Image& decoration = MakeImage(canvas.GetObject(), "Decoration", {200, 0}, {100, 100});
    decoration.SetRaycastTarget(false);
    RectTransform& window = MakeBox(canvas.GetObject(), "Window", {400, 0}, {100, 100});
    window.GetObject().AddComponent<RectMask2D>();
    // Reaches from x 400 to 700, while the window around it ends at 500. A press at 450 hits it
    // and one at 600 falls in the part that is cut off.
    Image& overflow = MakeImage(window.GetObject(), "Overflow", {0, 0}, {300, 100});
    Frame();

    EXPECT_EQ(TopAt({50, 50}), &floor.GetObject());
    EXPECT_EQ(TopAt({250, 50}), &floor.GetObject());
    EXPECT_EQ(TopAt({450, 50}), &overflow.GetObject());
    EXPECT_EQ(TopAt({600, 50}), &floor.GetObject()) << "the part cut off by the mask takes no presses";

    // With the floor gone nothing is left to hit at (600, 50), so the masked part alone must not
    // count as UI under the pointer.
    floor.GetObject().SetActive(false);
    MoveTo({600, 50});
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUi());
    MoveTo({450, 50});
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUi());
}

TEST_F(EventSystemTests, AButtonClicksOnReleaseOverItselfOnlyWhileUsable) {
    Canvas& canvas = MakeCanvas("Canvas");
    Button& button = MakeButton(canvas.GetObject(), "Button", {100, 100}, {200, 100});
    Button& other = MakeButton(canvas.GetObject(), "Other", {100, 300}, {200, 100});
    Frame();

    Tap({150, 150});
    EXPECT_EQ(clicks, std::vector<Button*>{&button});

    // Released over something else, or over nothing: no click.
    Press({150, 150});
    EXPECT_EQ(EventSystem::Get().GetPressedObject(), &button.GetObject());
    Release({150, 350});
    Press({150, 150});
    Release({700, 700});
    EXPECT_EQ(clicks.size(), 1u);

    // Wandering off and coming back before the release still clicks.
    Press({150, 150});
    MoveTo({700, 700});
    Release({160, 160});
    EXPECT_EQ(clicks.size(), 2u);

    // Not while disabled, nor under a group that is not interactable.
    button.SetInteractable(false);
    Tap({150, 150});
    button.SetInteractable(true);
    // Sits on the canvas, above both buttons, so its setting has to reach them through their
    // parents.
    CanvasGroup& group = canvas.GetObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks.size(), 2u);
    group.SetInteractable(true);
    Tap({150, 350});
    EXPECT_EQ(GetLastClick(), &other);

    // A failing handler is logged, and the next click works.
    button.OnClick.Subscribe([] { throw std::runtime_error("broken"); });
    Tap({150, 150});
    // Read before the second tap, since the throwing handler stays subscribed and runs again on
    // it.
    EXPECT_EQ(application.GetLog().GetErrorCount(), 1);
    Tap({150, 150});
    EXPECT_EQ(clicks.size(), 5u);
}

TEST_F(EventSystemTests, AButtonInAScrollViewDoesNotClickOnceThePressBecameADrag) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& view = MakeImage(canvas.GetObject(), "View", {0, 0}, {600, 600});
    // Hangs from the view's top edge and is 2000 tall in a view of 600, so its bottom lies at y
    // -1400. The button at 1700 above that bottom shows up at 300 to 400 on the screen, under the
    // presses at y 350.
    RectTransform& content = MakeElement(view.GetObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
    ScrollRect& scroll = view.GetObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    Button& button = MakeButton(content.GetObject(), "Button", {100, 1700}, {200, 100});
    Frame();

    // Within the threshold the press stays the button's.
    Press({150, 350});
    // Nine units of movement still count as a press; the 20 units further down start a drag.
    MoveTo({150, 359});
    Release({150, 359});
    EXPECT_EQ(clicks.size(), 1u);

    Press({150, 350});
    MoveTo({150, 370});
    EXPECT_TRUE(EventSystem::Get().IsDragging());
    EXPECT_FALSE(button.IsPressed()) << "the drag took the press away";
    MoveTo({150, 380});
    // Returns to the starting point before letting go, so the missing click comes from the lost
    // press and not from a release somewhere else.
    MoveTo({150, 350});
    Release({150, 350});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(EventSystem::Get().IsDragging());
}

TEST_F(EventSystemTests, ATogglesClickFlipsItAndAGroupKeepsOneOn) {
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& groupObject =
        MakeElement(canvas.GetObject(), "Group", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).GetObject();
    ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i) {
        // The faces start at x 100, 300 and 500, so taps at x 150 and 350 hit the middle of the
        // first and second toggle.
        Image& face = MakeImage(groupObject, "Toggle" + std::to_string(i), {100.0f + 200 * i, 100}, {100, 100});
        Image& check = MakeImage(face.GetObject(), "Check", {25, 25}, {50, 50});
        Toggle& toggle = face.GetObject().AddComponent<Toggle>();
        toggle.SetCheckmark(&check);
        toggle.OnValueChanged.Subscribe([&changes, i](bool on) { changes.emplace_back(i, on); });
        toggles.push_back(&toggle);
    }
    Image& loneFace = MakeImage(canvas.GetObject(), "Lone", {100, 500}, {100, 100});
    Toggle& lone = loneFace.GetObject().AddComponent<Toggle>();
    Frame();

    Tap({150, 550});
    EXPECT_TRUE(lone.IsOn());
    Tap({150, 550});
    EXPECT_FALSE(lone.IsOn());

    // Joined while all three are off. The list of changes checked below starts with the first tap,
    // so joining must report nothing.
    for (Toggle* toggle : toggles) toggle->SetGroup(&group);
    Tap({150, 150});
    Tap({350, 150});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(group.GetActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[0]->GetObject().FindChild("Check")->GetComponent<Image>()->IsEnabled());
    EXPECT_TRUE(toggles[1]->GetObject().FindChild("Check")->GetComponent<Image>()->IsEnabled());
    Tap({350, 150});
    EXPECT_TRUE(toggles[1]->IsOn()) << "the last one on stays on";
    // Turning the second toggle on first reports the first one going off. The tap on the toggle
    // that was already on adds no entry.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}}));

    group.SetSwitchOffAllowed(true);
    Tap({350, 150});
    EXPECT_EQ(group.GetActiveToggle(), nullptr);
}

TEST_F(EventSystemTests, TheDarkLayerLetsPressesThroughItsWindowsAndTakesThemElsewhere) {
    Canvas& game = MakeCanvas("Game", 0);
    Button& target = MakeButton(game.GetObject(), "Target", {100, 100}, {200, 100});
    Button& elsewhere = MakeButton(game.GetObject(), "Elsewhere", {600, 100}, {200, 100});
    Canvas& tutorial = MakeCanvas("Tutorial", 10);
    RectTransform& layer = MakeElement(tutorial.GetObject(), "Layer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    CutoutDimmer& dimmer = layer.GetObject().AddComponent<CutoutDimmer>();
    dimmer.SetColour({0, 0, 0, 0.7f});
    dimmer.SetCornerRadius(20);
    // Spans 90 to 310 by 90 to 210, ten units wider than Target on each side.
    RectTransform& window = MakeBox(tutorial.GetObject(), "Window", {90, 90}, {220, 120});
    dimmer.AddWindow(window);
    Frame();

    const DrawList2D& dark = tutorial.GetDrawList();
    EXPECT_TRUE(Covers(dark, {700, 150}));
    // The corner's circle has its centre at (110, 110) and radius 20. This point is about 25 away
    // from it, so it is inside the window's rectangle but outside its rounded shape.
    EXPECT_TRUE(Covers(dark, {92, 92})) << "the window's rounded corner";
    EXPECT_FALSE(Covers(dark, {200, 150}));
    // Target's own corner is about 14 from the circle's centre at (110, 190), so the rounding
    // leaves it clear.
    EXPECT_FALSE(Covers(dark, {100, 200}));

    Tap({200, 150});
    Tap({700, 150});
    EXPECT_EQ(clicks, std::vector<Button*>{&target});
    // Presses follow the same rounded shape as the drawing: the dark corner takes the ray.
    EXPECT_EQ(TopAt({92, 92}), &layer.GetObject());

    // The window follows its element; one scaled to nothing darkens the whole screen.
    window.SetAnchoredPosition({590, 90});
    Frame();
    EXPECT_FALSE(Covers(tutorial.GetDrawList(), {700, 150}));
    Tap({700, 150});
    EXPECT_EQ(GetLastClick(), &elsewhere);
    window.GetTransform().SetLocalScale({0, 0, 0});
    Frame();
    Tap({700, 150});
    // Still the two clicks on Target and Elsewhere: the tap on the closed window went to the
    // layer.
    EXPECT_EQ(clicks.size(), 2u);

    // A window given as a rectangle of the screen.
    const Rect screenWindow{{100, 100}, {200, 100}};
    dimmer.SetScreenWindows({&screenWindow, 1});
    Frame();
    Tap({200, 150});
    EXPECT_EQ(GetLastClick(), &target);
}

}  // namespace
}  // namespace Engine
