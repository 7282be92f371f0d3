#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/host/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {
namespace {

// The screen rectangle an element covers: the bounds of its world corners on an overlay canvas.
Rect ScreenRectOf(const RectTransform& rect) {
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    glm::vec2 min(corners[0]);
    glm::vec2 max(corners[0]);
    for (const glm::vec3& corner : corners) {
        min = glm::min(min, glm::vec2(corner));
        max = glm::max(max, glm::vec2(corner));
    }
    return Rect::FromMinMax(min, max);
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

using RectTransformTests = UiTest;

TEST_F(RectTransformTests, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        glm::vec2 screenMin, screenMax;
    };
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910}, {640, 1010}},
        {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {"upper right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850}, {1070, 1900}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30}, {1060, 1890}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720}, {1080, 1920}},
        {"pivot at the upper left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}, {540, 860}, {640, 960}},
        {"partial stretch", {0.25f, 0.25f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {0, 0}, {280, 480}, {820, 960}},
    };
    Canvas& canvas = MakeCanvas("Canvas");
    for (const Case& c : cases) {
        RectTransform& rect =
            MakeElement(canvas.GetObject(), c.name, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        Rect onScreen = ScreenRectOf(rect);
        ExpectNear(onScreen.GetMin(), c.screenMin, c.name);
        ExpectNear(onScreen.GetMax(), c.screenMax, c.name);
        ExpectNear(rect.GetSize(), c.screenMax - c.screenMin, c.name);
        ExpectNear(rect.GetRect().position, -c.pivot * rect.GetSize(), c.name);
        ExpectNear(rect.GetAnchoredPosition(), c.position, c.name);
    }

    // A child is placed in its parent's rectangle, wherever the parent's pivot is.
    RectTransform& parent = MakeElement(canvas.GetObject(), "Parent", {0, 0}, {0, 0}, {1, 0}, {110, 20}, {100, 50});
    RectTransform& child = MakeElement(parent.GetObject(), "Child", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10});
    ExpectNear(ScreenRectOf(child).GetMin(), {90, 60}, "child");
    ExpectNear(ScreenRectOf(child).GetMax(), {110, 70}, "child");
}

TEST_F(RectTransformTests, SizesAndOffsetsChangeTheRectangleAndKeepTheAnchors) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& bar = MakeElement(canvas.GetObject(), "Bar", {0.25f, 0}, {0.75f, 0}, {0.5f, 0}, {0, 0}, {0, 40});
    EXPECT_FLOAT_EQ(bar.GetSize().x, 540);
    bar.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_FLOAT_EQ(bar.GetSize().x, 300);
    EXPECT_FLOAT_EQ(bar.GetSizeDelta().x, -240);
    EXPECT_EQ(bar.GetAnchorMin(), glm::vec2(0.25f, 0));
    ExpectNear(ScreenRectOf(bar).GetMin(), {390, 0}, "bar");

    // A stretched panel kept clear of a notch above and a bar below: each offset moves one edge alone.
    RectTransform& safe = MakeElement(canvas.GetObject(), "Safe", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    safe.SetOffsetMin({0, 50});
    safe.SetOffsetMax({0, -80});
    ExpectNear(ScreenRectOf(safe).GetMin(), {0, 50}, "safe area");
    ExpectNear(ScreenRectOf(safe).GetMax(), {1080, 1840}, "safe area");
    ExpectNear(safe.GetOffsetMin(), {0, 50}, "safe area");
    EXPECT_EQ(safe.GetAnchorMax(), glm::vec2(1, 1));
}

TEST_F(RectTransformTests, TheTransformStaysTheTruthAndParentsResizingKeepTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = MakeElement(canvas.GetObject(), "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400});
    RectTransform& corner = MakeElement(panel.GetObject(), "Corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    ExpectNear(ScreenRectOf(corner).GetMax(), {490, 490}, "before");

    // Moving the Transform moves the element, and its anchored position follows.
    corner.GetTransform().SetLocalPosition(corner.GetTransform().GetLocalPosition() + glm::vec3(-30, 0, 0));
    ExpectNear(corner.GetAnchoredPosition(), {-40, -10}, "moved by its Transform");
    ExpectNear(ScreenRectOf(corner).GetMax(), {460, 490}, "moved by its Transform");

    // The parent grows: the corner stays anchored to the parent's upper right corner.
    panel.SetSizeDelta({600, 500});
    ExpectNear(ScreenRectOf(corner).GetMax(), {660, 590}, "after the parent grew");
    ExpectNear(corner.GetAnchoredPosition(), {-40, -10}, "after the parent grew");

    // A tween that moves the element is not undone by later layouts.
    Tweens::MoveLocal(corner.GetObject(), corner.GetTransform().GetLocalPosition() + glm::vec3(0, -100, 0), 0.1f);
    Frame(12);
    panel.SetSizeDelta({600, 600});
    Frame();
    ExpectNear(corner.GetAnchoredPosition(), {-40, -110}, "after a tween and another layout");

    // Reparented keeping its world position, it stays where it was on the screen.
    Rect before = ScreenRectOf(corner);
    corner.GetObject().SetParent(&canvas.GetObject(), true);
    ExpectNear(ScreenRectOf(corner).GetMin(), before.GetMin(), "reparented");
    Frame();
    ExpectNear(ScreenRectOf(corner).GetMin(), before.GetMin(), "reparented, after the next layout");
}

TEST_F(RectTransformTests, TheScalerFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        int screenHeight;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1920, 0, 1}, {1920, 1, 1}, {2400, 0, 1}, {2400, 1, 1.25f}, {2400, 0.5f, std::sqrt(1.25f)},
    };
    Canvas& canvas = MakeCanvas("Canvas");
    CanvasScaler& scaler = canvas.GetObject().AddComponent<CanvasScaler>();
    RectTransform& topRight = MakeElement(canvas.GetObject(), "TopRight", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    for (const Case& c : cases) {
        Screen::Get().SetWindowSize({1080, c.screenHeight}, {1080, c.screenHeight});
        scaler.SetMatchWidthOrHeight(c.match);
        Frame();
        SCOPED_TRACE(testing::Message() << "height " << c.screenHeight << ", match " << c.match);
        EXPECT_NEAR(scaler.GetScaleFactor(Screen::Get().GetSize()), c.scale, 1e-5f);
        EXPECT_NEAR(canvas.GetScaleFactor(), c.scale, 1e-5f);
        ExpectNear(canvas.GetRectTransform().GetSize(), glm::vec2(1080, c.screenHeight) / c.scale, "canvas size");
        // The canvas covers the screen exactly, and what is designed in canvas units scales with it.
        Rect corner = ScreenRectOf(topRight);
        ExpectNear(corner.GetMax(), {1080, static_cast<float>(c.screenHeight)}, "corner");
        ExpectNear(corner.size, glm::vec2(100 * c.scale), "corner size");
    }
}

TEST_F(RectTransformTests, AWorldCanvasTurnedAboutXMeasuresItsRectangleInCells) {
    // As the game canvas lies: no parent, scale 1, at the origin, turned 90 degrees about x, nine cells wide.
    SceneObject& object = scene.CreateObject("GameCanvas");
    object.GetTransform().SetLocalEulerAngles({90, 0, 0});
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::World);
    canvas.GetRectTransform().SetSizeDelta({9, 30});
    RectTransform& label = MakeElement(object, "Label", {0, 0}, {0, 0}, {0.5f, 0.5f}, {2.5f, 4.5f}, {1, 0.5f});

    std::array<glm::vec3, 4> corners;
    label.GetWorldCorners(corners);
    glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    // The canvas's lower left corner is (-4.5, -15) in its plane; its y runs along the world's z.
    EXPECT_NEAR(centre.x, -2, 1e-4f);
    EXPECT_NEAR(centre.y, 0, 1e-4f);
    EXPECT_NEAR(centre.z, -10.5f, 1e-4f);
    EXPECT_NEAR(glm::distance(corners[0], corners[3]), 1, 1e-4f) << "a cell wide";
}

}  // namespace
}  // namespace Engine
