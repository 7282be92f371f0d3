#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

// One thing the player did with the pointer or the back button, as `Input` receives it. Positions are in screen
// pixels (origin at the bottom left), already mapped from the window, so the host and the test driver send the same.
namespace Engine {

enum class PointerEventKind { Press, Move, Release, Wheel, Back };

struct PointerEvent {
    // The mouse; a finger is any other id, chosen by whoever sends the events.
    static constexpr uint64_t Mouse = 0;

    PointerEventKind kind = PointerEventKind::Move;
    glm::vec2 position{};  // Press, Move and Release
    float wheel = 0;       // Wheel: notches, positive away from the player
    uint64_t pointer = Mouse;
};

}  // namespace Engine
