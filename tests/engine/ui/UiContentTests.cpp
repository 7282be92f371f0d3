/*
 * Builds a whole interface from a JSON scene file and checks that the values written there reach
 * the live components. The file goes into a scratch folder, an application opened on that folder
 * loads it asynchronously through BuildScene, and a few frames let the load and the layout finish.
 * The checks then look objects up by path and read plain fields, references given as paths, and
 * rectangles that the layout worked out.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/content/SceneBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CutoutDimmer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {
namespace {

TEST(UiContentTests, ASceneFileBuildsAnInterfaceFromTheCanvasComponents) {
    ::Testing::ScratchFolder folder;
    // References such as the toggle's checkmark or the dimmer's windows are full paths from the
    // root object, not relative to the component that holds them. The checkmark names an object
    // nested below its toggle, so it can't be resolved until the children exist. Sound and Check
    // list no RectTransform, and the test still expects no error.
    folder.Write("scenes/Hud.json", R"({"objects": [
        {"name": "Hud", "components": [
            {"type": "Canvas", "renderMode": "Overlay", "sortingOrder": 2},
            {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}],
         "children": [
            {"name": "Bar", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                 "sizeDelta": [0, 200]},
                {"type": "Image", "colour": [0.18, 0.21, 0.31, 1], "cornerRadius": 24, "raycastTarget": false},
                {"type": "CanvasGroup", "alpha": 0.5, "interactable": true, "blocksRaycasts": true},
                {"type": "HorizontalLayoutGroup", "padding": {"left": 10, "right": 10, "top": 20, "bottom": 20},
                 "spacing": 8, "childAlignment": "MiddleCenter", "childForceExpandWidth": false}],
             "children": [
                {"name": "Buy", "components": [
                    {"type": "RectTransform"},
                    {"type": "LayoutElement", "preferredWidth": 300},
                    {"type": "Image", "lipHeight": 12, "lipShade": 0.6},
                    {"type": "Button", "interactable": false}]},
                {"name": "Sound", "components": [
                    {"type": "LayoutElement", "preferredWidth": 120},
                    {"type": "Image"},
                    {"type": "Toggle", "isOn": true, "checkmark": "Hud/Bar/Sound/Check"}],
                 "children": [{"name": "Check", "components": [{"type": "Image"}]}]}]},
            {"name": "List", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "anchoredPosition": [40, 40], "sizeDelta": [600, 600]},
                {"type": "Image"},
                {"type": "RectMask2D"},
                {"type": "ScrollRect", "content": "Hud/List/Content", "movement": "Clamped", "horizontal": false,
                 "vertical": true, "elasticity": 0.2, "inertia": false, "decelerationRate": 0.1,
                 "scrollSensitivity": 30}],
             "children": [{"name": "Content", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                 "sizeDelta": [0, 1000]},
                {"type": "VerticalLayoutGroup"}]}]},
            {"name": "Dim", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "CutoutDimmer", "colour": [0, 0, 0, 0.7], "windows": ["Hud/Bar/Buy"], "cornerRadius": 16}]}
         ]}
    ]})");
    ::Testing::TestApplication application(folder.GetPath());
    // The builder has to be in place before the load starts, since it turns the file into objects.
    application.Get().GetScenes().SetSceneBuilder(&BuildScene);
    auto load = application.Get().GetScenes().LoadSceneAsync("Hud", LoadSceneMode::Single);
    application.RunFrames(3);
    // Stops here with the load's own message, because the lookups below dereference what they
    // find.
    ASSERT_TRUE(load->IsDone()) << load->GetError();
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);

    ASSERT_NE(application.Get().GetScenes().FindScene("Hud"), nullptr);
    Scene& scene = *application.Get().GetScenes().FindScene("Hud");
    Canvas& canvas = *scene.FindObject("Hud")->GetComponent<Canvas>();
    EXPECT_EQ(canvas.GetDrawList().sortingOrder, 2);
    EXPECT_FLOAT_EQ(canvas.GetObject().GetComponent<CanvasScaler>()->GetMatchWidthOrHeight(), 1);

    // The bar across the top, its buttons laid out in it, the toggle's check showing.
    SceneObject& buy = *scene.FindObject("Hud/Bar/Buy");
    std::array<glm::vec3, 4> corners;
    buy.GetComponent<RectTransform>()->GetWorldCorners(corners);
    // The bar hangs from the top of the 1920-unit canvas and is 200 high, so it spans 1720 to
    // 1920. Padding of 20 at the bottom and top leaves 1740 to 1900 for the button. Corner 0 is
    // the lower left and corner 2 the upper right.
    EXPECT_NEAR(corners[0].y, 1740, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1900, 1e-3f);
    // The width is the LayoutElement's 300, as childForceExpandWidth is off and the spare room is
    // not shared out.
    EXPECT_NEAR(corners[2].x - corners[0].x, 300, 1e-3f);
    // The group above is interactable, so this false comes from the button's own field.
    EXPECT_FALSE(buy.GetComponent<Button>()->IsInteractable());
    EXPECT_FLOAT_EQ(buy.GetComponent<Image>()->GetLipHeight(), 12);
    EXPECT_FALSE(scene.FindObject("Hud/Bar")->GetComponent<Image>()->IsRaycastTarget());
    EXPECT_FLOAT_EQ(scene.FindObject("Hud/Bar")->GetComponent<CanvasGroup>()->GetAlpha(), 0.5f);
    EXPECT_TRUE(scene.FindObject("Hud/Bar/Sound")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(scene.FindObject("Hud/Bar/Sound/Check")->GetComponent<Image>()->IsEnabled());

    ScrollRect& list = *scene.FindObject("Hud/List")->GetComponent<ScrollRect>();
    // Compares addresses: the path must lead to the very component on Content, not to an equal
    // one.
    EXPECT_EQ(list.GetContent(), scene.FindObject("Hud/List/Content")->GetComponent<RectTransform>());
    EXPECT_EQ(list.GetMovement(), ScrollMovement::Clamped);

    std::vector<Rect> windows;
    scene.FindObject("Hud/Dim")->GetComponent<CutoutDimmer>()->GetWindows(windows);
    ASSERT_EQ(windows.size(), 1u);
    // The one window is the Buy button's rectangle, so its width is the same 300 that the layout
    // gave.
    EXPECT_NEAR(windows[0].size.x, 300, 1e-3f);
}

}  // namespace
}  // namespace Engine
