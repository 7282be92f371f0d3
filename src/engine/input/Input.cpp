/*
 * Replays queued pointer events into per-frame state, stopping after the first edge so that a
 * frame never holds two. `Push` only appends; the callback registered by the constructor does the
 * applying, through `Apply` and its press and release helpers. `_held` lists the pointers that are
 * down, and `_pointer` names the one whose presses and releases count as edges.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace Engine {

Input::Input()
    : _application(Application::Get()),
      _callbackId(_application.AddFrameCallback(FramePhase::Input, [this] { ApplyQueuedEvents(); })) {}

Input::~Input() {
    // The callback captures `this`, so it must not outlive the object.
    _application.RemoveFrameCallback(_callbackId);
}

Input& Input::Get() {
    return Application::Get().GetStatic<Input>();
}

void Input::Push(const PointerEvent& event) {
    _queue.push_back(event);
}

void Input::ApplyQueuedEvents() {
    // Edges and wheel turns last one frame; the position, `_pointerDown` and the held list carry
    // over.
    _pressed = false;
    _released = false;
    _backPressed = false;
    _wheelDelta = 0;
    while (_next < _queue.size()) {
        if (Apply(_queue[_next++])) break;
    }
    // Keeps the capacity, so a steady stream of events does not allocate.
    if (_next == _queue.size()) {
        _queue.clear();
        _next = 0;
    }
}

bool Input::Apply(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEventKind::Press: return ApplyPress(event);
        case PointerEventKind::Release: return ApplyRelease(event);
        case PointerEventKind::Move:
            // A mouse that hovers moves the pointer too; a second finger does not.
            if (!_pointerDown || event.pointer == _pointer) _position = event.position;
            return false;
        case PointerEventKind::Wheel: _wheelDelta += event.wheel; return false;
        case PointerEventKind::Back: _backPressed = true; return true;
    }
    return false;
}

bool Input::ApplyPress(const PointerEvent& event) {
    // A repeated press would count the same pointer twice, and a full `_held` has no slot left.
    if (IsHeld(event.pointer) || _heldCount == MaxHeld) return false;
    _held[_heldCount++] = event.pointer;
    if (_pointerDown) return false;
    _pointer = event.pointer;
    _pointerDown = true;
    _pressed = true;
    _position = event.position;
    return true;
}

bool Input::ApplyRelease(const PointerEvent& event) {
    auto end = _held.begin() + static_cast<std::ptrdiff_t>(_heldCount);
    auto found = std::find(_held.begin(), end, event.pointer);
    // Also drops the release of a press that was never recorded.
    if (found == end) return false;
    *found = _held[--_heldCount];
    // With fingers 1 and 2 down, lifting 1 ends the press; 2 does not take over, and its own
    // release only lowers the count.
    if (!_pointerDown || event.pointer != _pointer) return false;
    _pointerDown = false;
    _released = true;
    _position = event.position;
    return true;
}

bool Input::IsHeld(uint64_t pointer) const {
    auto end = _held.begin() + static_cast<std::ptrdiff_t>(_heldCount);
    return std::find(_held.begin(), end, pointer) != end;
}

}  // namespace Engine
