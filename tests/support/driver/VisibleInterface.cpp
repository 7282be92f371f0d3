/*
 * Finds what a player could see and press right now, from the live scene and with no results kept
 * between calls. Buttons and labels pass one shared test, `FindVisibleMiddle`, which judges an
 * object by its middle alone and returns that point in screen pixels. `FindClickPoint` starts from
 * the visible buttons and casts a ray at the middle, since a visible button can still be covered
 * by something else. `FindTopView` goes another way: it ranks the views by the order of their
 * canvases and does not test their middle.
 */
#include "support/driver/VisibleInterface.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/views/UiView.h"

namespace Testing {
namespace {

// The product of the alphas of the active canvas groups at and above `object`.
float GetGroupAlpha(const Engine::SceneObject& object) {
    float alpha = 1;
    for (const Engine::SceneObject* current = &object; current; current = current->GetParent()) {
        for (auto& component : current->GetAllComponents()) {
            auto* group = dynamic_cast<const Engine::CanvasGroup*>(component.get());
            // Alphas multiply down the hierarchy: a group at 0.5 inside another at 0.5 gives 0.25,
            // and a single group at 0 hides all below it.
            if (group && group->IsActiveAndEnabled()) alpha *= group->GetAlpha();
        }
    }
    return alpha;
}

// Nested masks each cut what is below them, so the point must lie in all of them. A mask on the
// object itself counts too.
bool IsInsideMasks(const Engine::SceneObject& object, glm::vec2 screenPoint) {
    for (const Engine::SceneObject* current = &object; current; current = current->GetParent()) {
        auto* mask = current->GetComponent<Engine::RectMask2D>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        auto* rect = current->GetComponent<Engine::RectTransform>();
        if (rect && !rect->ContainsScreenPoint(screenPoint)) return false;
    }
    return true;
}

// The nearest object at or above `object` with an active component that implements `Handler`, as presses find it.
template <class Handler>
const Engine::SceneObject* FindHandler(const Engine::SceneObject* object) {
    for (; object; object = object->GetParent()) {
        for (auto& component : object->GetAllComponents()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<VisibleButton> VisibleInterface::GetButtons() const {
    std::vector<Engine::Button*> buttons;
    _application.GetScenes().FindComponents(buttons);
    std::vector<VisibleButton> visible;
    for (Engine::Button* button : buttons) {
        if (!button->IsActiveAndEnabled()) continue;
        const Engine::SceneObject& object = button->GetObject();
        // A disabled button is still listed, with its flag, as it can be seen; only one without a
        // visible middle is left out.
        if (auto middle = FindVisibleMiddle(object))
            visible.push_back({&object, *middle, button->IsInteractableInHierarchy()});
    }
    return visible;
}

std::vector<std::string> VisibleInterface::GetTexts() const {
    std::vector<Engine::Text*> texts;
    _application.GetScenes().FindComponents(texts);
    std::vector<std::string> visible;
    for (Engine::Text* text : texts) {
        // Empty text or a fully clear colour draws nothing, though the label is active and has a
        // place on the screen.
        if (!text->IsActiveAndEnabled() || text->GetText().empty() || text->GetColour().a <= 0) continue;
        if (FindVisibleMiddle(text->GetObject())) visible.push_back(text->GetText());
    }
    return visible;
}

const Engine::UiView* VisibleInterface::FindTopView() const {
    std::vector<Engine::UiView*> views;
    _application.GetScenes().FindComponents(views);
    std::span<Engine::Canvas* const> canvases = Engine::Canvases::Get().GetTopFirst();
    const Engine::UiView* top = nullptr;
    // One past the last rank, so the first view on a listed canvas wins. With three canvases it
    // starts at 3; a view on canvas 1 takes over, a later one on canvas 2 does not, and one on
    // canvas 0 does.
    size_t topRank = canvases.size();
    for (const Engine::UiView* view : views) {
        if (view->GetState() != Engine::WindowState::Showing && !view->IsShown()) continue;
        auto* rect = view->GetObject().GetComponent<Engine::RectTransform>();
        Engine::Canvas* canvas = rect ? rect->GetCanvas() : Engine::Canvas::FindFor(view->GetObject());
        // The search returns the end for a canvas that is null or not in the list, which makes the
        // rank equal to the size; the test below then skips the view.
        size_t rank = static_cast<size_t>(std::ranges::find(canvases, canvas) - canvases.begin());
        // Later in the hierarchy of one canvas is drawn over, so a tie goes to the later view.
        if (rank < canvases.size() && rank <= topRank) {
            top = view;
            topRank = rank;
        }
    }
    return top;
}

glm::vec2 VisibleInterface::FindClickPoint(std::string_view name,
                                           const std::function<bool(const Engine::SceneObject&)>& accept) const {
    // Several buttons may share the name, so a refusal is only noted and the search goes on: the
    // first one that is enabled and takes its own press wins.
    std::optional<std::string> refusal;
    for (const VisibleButton& button : GetButtons()) {
        if (button.object->GetName() != name || (accept && !accept(*button.object))) continue;
        std::string hitName;
        const Engine::SceneObject* taker = FindPressTaker(button.position, hitName);
        if (taker == button.object) {
            if (button.interactable) return button.position;
            // This replaces an earlier reason, while a covered button only fills an empty one, so
            // "disabled" is what the error says if both occur.
            refusal = fmt::format("The button '{}' is disabled", name);
        } else if (!refusal) {
            refusal = hitName.empty() ? fmt::format("The button '{}' takes no taps: nothing there catches them", name)
                                      : fmt::format("The button '{}' is covered by '{}'", name, hitName);
        }
    }
    // A noted refusal means that the name was found but could not be pressed, which tells the
    // caller more than "not visible".
    if (refusal) throw Engine::InvalidOperationError(*refusal);
    throw Engine::InvalidOperationError(fmt::format("No button named '{}' is visible", name));
}

const Engine::SceneObject* VisibleInterface::FindPressTaker(glm::vec2 position, std::string& hitName) {
    // A visible button lies under an active canvas, which has made the event system.
    std::vector<Engine::RaycastResult> results;
    // With no hit the name stays empty, and that is how the caller tells "nothing catches taps"
    // from "covered".
    if (Engine::EventSystem::Get().RaycastAll(position, results) == 0) return nullptr;
    const Engine::SceneObject* hit = results.front().object;
    hitName = hit->GetName();
    // The hit is often a child, such as a label on a button, so the handler is sought upwards.
    // Press handlers are sought along the whole chain first, so one far above wins over a click
    // handler nearer to the hit.
    if (const Engine::SceneObject* pressed = FindHandler<Engine::IPointerDownHandler>(hit)) return pressed;
    return FindHandler<Engine::IPointerClickHandler>(hit);
}

std::optional<glm::vec2> VisibleInterface::FindVisibleMiddle(const Engine::SceneObject& object) const {
    auto* rect = object.GetComponent<Engine::RectTransform>();
    if (!rect || !object.IsActiveInHierarchy()) return std::nullopt;
    Engine::Canvas* canvas = rect->GetCanvas();
    if (!canvas || GetGroupAlpha(object) <= 0) return std::nullopt;

    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
    // Half the sum of two opposite corners is the centre, also for a turned rectangle: (100, 200)
    // and (300, 260) give (200, 230).
    glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
    glm::vec2 screenPoint(middle);
    // On the other kinds of canvas the world position is used as screen pixels as it is; a world
    // canvas has to go through the main camera.
    if (canvas->GetRenderMode() == Engine::CanvasRenderMode::World) {
        Engine::Camera* camera = Engine::Camera::GetMain();
        if (!camera) return std::nullopt;
        glm::vec3 projected = camera->WorldToScreenPoint(middle);
        // A negative depth lies behind the camera, where the projected x and y could still fall
        // within the screen.
        if (projected.z < 0) return std::nullopt;
        screenPoint = glm::vec2(projected);
    }

    glm::vec2 screen = _application.GetStatic<Engine::Screen>().GetSize();
    // The edges count as inside. A button that is partly off the screen stays visible as long as
    // its middle is on it.
    bool onScreen = screenPoint.x >= 0 && screenPoint.y >= 0 && screenPoint.x <= screen.x && screenPoint.y <= screen.y;
    // The masks come last because they need the point in screen pixels, after the projection.
    if (!onScreen || !IsInsideMasks(object, screenPoint)) return std::nullopt;
    return screenPoint;
}

}  // namespace Testing
