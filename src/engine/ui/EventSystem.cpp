#include "engine/ui/EventSystem.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Ray.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"

namespace Engine {
namespace {

// The nearest object at or above `object` with an active and enabled component that implements `Handler`.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    for (; object; object = object->GetParent()) {
        for (auto& component : object->GetAllComponents()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

// Calls `method` on every active and enabled component of `object` that implements `Handler`. A failing handler is
// logged and the others still hear the event.
template <class Handler>
void Execute(SceneObject* object, void (Handler::*method)(PointerEventData&), PointerEventData& data) {
    if (!object) return;
    auto components = object->GetAllComponents();
    for (size_t i = 0; i < components.size(); ++i) {
        // Components leave their object at the end of the frame only, so this stays valid through the call.
        Component* component = components[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler || !component->IsActiveAndEnabled()) continue;
        try {
            (handler->*method)(data);
        } catch (const std::exception& error) {
            Log::Error("{} on '{}' failed to handle the pointer: {}", component->GetTypeName(), object->GetName(),
                       error.what());
        }
        // A handler that added or removed components leaves the rest of this object's list unreliable.
        if (object->GetAllComponents().data() != components.data()) break;
    }
}

}  // namespace

EventSystem::EventSystem() : _application(Application::Get()), _callbackId(0) {
    // The pointer is read after `Input` applied this frame's events: its step must be registered first.
    (void)Input::Get();
    _callbackId = _application.AddFrameCallback(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
    _application.RemoveFrameCallback(_callbackId);
}

EventSystem& EventSystem::Get() {
    return Application::Get().GetStatic<EventSystem>();
}

size_t EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    for (Canvas* canvas : Canvases::Get().GetTopFirst()) {
        Ray ray;
        if (canvas->TryGetScreenRay(screenPoint, ray)) canvas->Raycast(ray, screenPoint, results);
    }
    return results.size();
}

bool EventSystem::IsPointerOverUi() {
    return RaycastAll(Input::Get().GetPointerPosition(), _results) > 0;
}

void EventSystem::CastAt(glm::vec2 position) {
    _data.raycast = RaycastAll(position, _results) > 0 ? _results.front() : RaycastResult{};
}

// --- The frame -------------------------------------------------------------------------------------------------

void EventSystem::Process() {
    Input& input = Input::Get();
    glm::vec2 position = input.GetPointerPosition();
    if (input.WasPressedThisFrame()) Press(position);
    if (_pressActive) Move(position);
    if (_pressActive && (input.WasReleasedThisFrame() || !input.IsPointerDown())) Release(position);
    if (input.GetWheelDelta() != 0) Scroll(position, input.GetWheelDelta());
}

void EventSystem::Press(glm::vec2 position) {
    _data = PointerEventData{};
    _data.position = position;
    _data.pressPosition = position;
    CastAt(position);
    _pressActive = true;
    _eligibleForClick = true;
    SceneObject* hit = _data.raycast.object;
    SceneObject* pressed = FindHandler<IPointerDownHandler>(hit);
    if (pressed) {
        Execute(pressed, &IPointerDownHandler::OnPointerDown, _data);
    } else {
        pressed = FindHandler<IPointerClickHandler>(hit);
    }
    _pressed.Reset(pressed);
    SceneObject* dragged = FindHandler<IDragHandler>(hit);
    _dragged.Reset(dragged);
    Execute(dragged, &IInitializePotentialDragHandler::OnInitializePotentialDrag, _data);
}

void EventSystem::Move(glm::vec2 position) {
    _data.delta = position - _data.position;
    _data.position = position;
    SceneObject* dragged = _dragged.TryGet();
    if (!dragged) return;
    if (!_data.dragging && glm::distance(position, _data.pressPosition) >= _dragThreshold) {
        _data.dragging = true;
        // The press is the drag's now: it clicks nothing, and whatever else took it lets go.
        _eligibleForClick = false;
        Execute(dragged, &IBeginDragHandler::OnBeginDrag, _data);
        SceneObject* pressed = _pressed.TryGet();
        if (pressed != dragged) {
            Execute(pressed, &IPointerUpHandler::OnPointerUp, _data);
            _pressed.Reset();
        }
    }
    if (_data.dragging && _data.delta != glm::vec2(0)) Execute(dragged, &IDragHandler::OnDrag, _data);
}

void EventSystem::Release(glm::vec2 position) {
    _data.position = position;
    SceneObject* pressed = _pressed.TryGet();
    Execute(pressed, &IPointerUpHandler::OnPointerUp, _data);
    CastAt(position);
    SceneObject* released = FindHandler<IPointerClickHandler>(_data.raycast.object);
    if (pressed && _eligibleForClick && released == pressed && !pressed->IsDestroyQueued())
        Execute(pressed, &IPointerClickHandler::OnPointerClick, _data);
    if (_data.dragging) Execute(_dragged.TryGet(), &IEndDragHandler::OnEndDrag, _data);
    _pressed.Reset();
    _dragged.Reset();
    _pressActive = false;
    _data.dragging = false;
}

void EventSystem::Scroll(glm::vec2 position, float notches) {
    PointerEventData data;
    data.position = position;
    data.pressPosition = position;
    data.scrollDelta = notches;
    data.raycast = RaycastAll(position, _results) > 0 ? _results.front() : RaycastResult{};
    Execute(FindHandler<IScrollHandler>(data.raycast.object), &IScrollHandler::OnScroll, data);
}

}  // namespace Engine
