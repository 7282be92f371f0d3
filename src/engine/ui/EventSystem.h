#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RaycastResult.h"

// Brings the pointer to the interface. An application static (`EventSystem::Get()`; the first canvas to activate
// creates it), it works in the input phase, right after `Input`: it casts a ray into the canvases when the pointer
// presses, releases or turns the wheel, and calls the pointer handlers (see `PointerHandlers.h`).
//
// A press that moves the drag threshold from where it began becomes a drag of the nearest drag handler above what it
// hit: the object that took the press then hears the release at once and will not click. A click is a release over
// the object that took the press. An exception from a handler is logged as an error and the frame goes on.
//
// Ray casts visit the canvases from the one drawn last, and within a canvas the graphics from the one drawn last; a
// canvas group that blocks no rays and the masks above a graphic are respected. The game asks the same question with
// `RaycastAll` and `IsPointerOverUi`.
namespace Engine {

class Application;

class EventSystem {
public:
    // Screen pixels the pointer must move from its press before the press becomes a drag.
    static constexpr float DefaultDragThreshold = 10;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The running application's.
    [[nodiscard]] static EventSystem& Get();

    // Every graphic under a screen point, the top one first; `results` is cleared first. Returns their number.
    size_t RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results);
    // Whether a graphic of the interface lies under the pointer now.
    [[nodiscard]] bool IsPointerOverUi();

    [[nodiscard]] float GetDragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    // The object that took the current press; null when none did or the press became a drag.
    [[nodiscard]] SceneObject* GetPressedObject() const { return _pressed.TryGet(); }
    [[nodiscard]] bool IsDragging() const { return _pressActive && _data.dragging; }

private:
    void Process();
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release(glm::vec2 position);
    void Scroll(glm::vec2 position, float notches);
    // What the ray at `position` hits first, into `_data.raycast`.
    void CastAt(glm::vec2 position);

    Application& _application;
    int _callbackId;
    float _dragThreshold = DefaultDragThreshold;
    std::vector<RaycastResult> _results;
    PointerEventData _data;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    bool _pressActive = false;
    bool _eligibleForClick = false;
};

}  // namespace Engine
