#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RaycastResult.h"

// What the event system tells the interface about the pointer: a component takes part by implementing one of these
// interfaces. A press goes to the nearest object, from the graphic hit upwards, with a component that takes presses
// (or clicks); drags to the nearest that takes drags; the wheel to the nearest that scrolls. Only active and enabled
// components hear anything, and every such component of the chosen object does.
namespace Engine {

struct PointerEventData {
    glm::vec2 position{0};       // screen pixels
    glm::vec2 delta{0};          // since the last event of this press
    glm::vec2 pressPosition{0};  // where the press began
    float scrollDelta = 0;       // wheel notches, positive away from the player
    bool dragging = false;
    RaycastResult raycast;  // what the ray at `position` hit first; empty when nothing
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// Heard by the object that took the press, at the release or when a drag takes the press away.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// A release over the object that took the press, when the press did not become a drag.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// At the press, to whatever would take a drag: a moving list stops under the finger.
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

// Once the pointer moved the drag threshold from where it pressed.
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;

protected:
    ~IBeginDragHandler() = default;
};

// Each frame the pointer moved while dragging.
class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;

protected:
    ~IEndDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(PointerEventData& data) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace Engine
