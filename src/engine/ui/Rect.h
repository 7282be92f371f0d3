#pragma once

#include <glm/glm.hpp>

// Rectangles of the canvas toolkit: a rectangle in some element's own space (its pivot at the origin), on the screen
// (pixels from the bottom left) or in a canvas. They are plain values, copied freely.
namespace Engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// An axis-aligned rectangle: its lowest corner and its size.
struct Rect {
    glm::vec2 position{0, 0};
    glm::vec2 size{0, 0};

    [[nodiscard]] static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min, max - min}; }

    [[nodiscard]] glm::vec2 GetMin() const { return position; }
    [[nodiscard]] glm::vec2 GetMax() const { return position + size; }
    [[nodiscard]] glm::vec2 GetCenter() const { return position + size * 0.5f; }
    [[nodiscard]] bool HasArea() const { return size.x > 0 && size.y > 0; }
    // The lower and left edges belong to the rectangle, the upper and right ones to its neighbours, so that two
    // rectangles side by side never both hold a point.
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
               point.y < position.y + size.y;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
