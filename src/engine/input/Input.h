#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/PointerEvent.h"

// The pointer as the game sees it, in screen pixels (see `Screen`), for the whole of a frame. It is a static of the
// application (`Input::Get()`), created on first use, and applies what was pushed at the start of each frame, in
// `FramePhase::Input`. A frame applies the queued moves and wheel turns up to and including the first press, release
// or back; what follows waits for later frames, so a press and a release that came between two frames are both seen.
//
// Several fingers may be down: the first one down is the pointer, and the others only count towards `GetTouchCount`.
// `Push` belongs to the main thread, between frames or during one.
namespace Engine {

class Application;

class Input {
public:
    // Registers the frame step with the running application, which must outlive this.
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The running application's.
    [[nodiscard]] static Input& Get();

    void Push(const PointerEvent& event);

    // This frame
    [[nodiscard]] glm::vec2 GetPointerPosition() const { return _position; }
    [[nodiscard]] bool IsPointerDown() const { return _pointerDown; }
    [[nodiscard]] bool WasPressedThisFrame() const { return _pressed; }
    [[nodiscard]] bool WasReleasedThisFrame() const { return _released; }
    // Notches turned this frame, positive away from the player.
    [[nodiscard]] float GetWheelDelta() const { return _wheelDelta; }
    [[nodiscard]] bool WasBackPressed() const { return _backPressed; }
    // Pointers down, the mouse included.
    [[nodiscard]] int GetTouchCount() const { return static_cast<int>(_heldCount); }
    // Events that later frames will apply.
    [[nodiscard]] bool HasQueuedEvents() const { return _next < _queue.size(); }

private:
    // More fingers than this are not counted.
    static constexpr size_t MaxHeld = 10;

    void ApplyQueuedEvents();
    // Returns whether the event is one of the frame's edges (a press, release or back of the pointer).
    bool Apply(const PointerEvent& event);
    bool ApplyPress(const PointerEvent& event);
    bool ApplyRelease(const PointerEvent& event);
    [[nodiscard]] bool IsHeld(uint64_t pointer) const;

    Application& _application;
    int _callbackId;
    std::vector<PointerEvent> _queue;
    size_t _next = 0;  // the first event of `_queue` not applied yet
    std::array<uint64_t, MaxHeld> _held{};
    size_t _heldCount = 0;
    uint64_t _pointer = PointerEvent::Mouse;  // the one the game follows, while `_pointerDown`
    glm::vec2 _position{};
    float _wheelDelta = 0;
    bool _pointerDown = false;
    bool _pressed = false;
    bool _released = false;
    bool _backPressed = false;
};

}  // namespace Engine
