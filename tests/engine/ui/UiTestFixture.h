#pragma once

#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {

// An application with one scene, a 1080 x 1920 screen, and ways to build interfaces and touch them.
class UiTest : public ::testing::Test {
protected:
    UiTest() : scene(application.Get().GetScenes().CreateScene("Ui")) {}

    // An overlay canvas, a root object.
    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        SceneObject& object = scene.CreateObject(name);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    // An element under `parent`, placed by anchors, pivot, anchored position and size delta.
    RectTransform& MakeElement(SceneObject& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                               glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        SceneObject& object = scene.CreateObject(name, &parent);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // A box with its lower left corner at `corner` of its parent (whose pivot is at the parent's lower left).
    RectTransform& MakeBox(SceneObject& parent, const std::string& name, glm::vec2 corner, glm::vec2 size) {
        return MakeElement(parent, name, {0, 0}, {0, 0}, {0, 0}, corner, size);
    }

    // A box with a white image that takes rays.
    Image& MakeImage(SceneObject& parent, const std::string& name, glm::vec2 corner, glm::vec2 size) {
        return MakeBox(parent, name, corner, size).GetObject().AddComponent<Image>();
    }

    void Frame(int count = 1) { application.RunFrames(count); }

    // Pointer gestures, each applied over the frames it takes.
    void Press(glm::vec2 at) {
        Input::Get().Push({.kind = PointerEventKind::Press, .position = at});
        Frame();
    }
    void MoveTo(glm::vec2 at) {
        Input::Get().Push({.kind = PointerEventKind::Move, .position = at});
        Frame();
    }
    void Release(glm::vec2 at) {
        Input::Get().Push({.kind = PointerEventKind::Release, .position = at});
        Frame();
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    void Wheel(glm::vec2 at, float notches) {
        Input::Get().Push({.kind = PointerEventKind::Move, .position = at});
        Input::Get().Push({.kind = PointerEventKind::Wheel, .wheel = notches});
        Frame();
    }

    // The first graphic's object under a screen point, or null.
    SceneObject* TopAt(glm::vec2 at) {
        std::vector<RaycastResult> results;
        return EventSystem::Get().RaycastAll(at, results) > 0 ? results.front().object : nullptr;
    }

    ::Testing::TestApplication application;
    Scene& scene;
};

}  // namespace Engine
