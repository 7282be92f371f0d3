#pragma once

#include <glm/vec2.hpp>

// The finger on the field, for the driver's cell commands: where a cell lies on the screen, and the scroll a player
// makes to bring it between the bars of the interface (a press on a cell that neither clicks nor drags, a slide, a
// release, and the camera's glide). Cells are given as (column, row).
namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Gameplay {
class LevelCell;
}  // namespace Gameplay

namespace Testing {

class Driver;

class FieldPointer {
public:
    explicit FieldPointer(Driver& driver) : _driver(driver) {}

    // Runs frames until a level is initialized; throws `InvalidOperationError` after 30 s of game time.
    void WaitReady();
    void Tap(glm::ivec2 cell);
    // Presses `from`, slides to `to` (letting the edge of the screen scroll the view when it must) and releases,
    // unless `hold`.
    void Drag(glm::ivec2 from, glm::ivec2 to, bool hold);

    // Scrolls, as a finger would, until the cell lies between the interface's bars.
    void BringIntoView(glm::ivec2 cell) { ScrollIntoView(cell, false); }
    // Scrolls until the cell lies near the middle of the screen, or as near as the ends of the level let it, so that
    // what stands around it is in view too (a building's controls, say).
    void BringToMiddle(glm::ivec2 cell) { ScrollIntoView(cell, true); }
    // The object standing on the cell; null for an empty one.
    [[nodiscard]] const Engine::SceneObject* GetOccupant(glm::ivec2 cell) const;

    // The middle of the cell on the screen, in pixels from the bottom left.
    [[nodiscard]] glm::vec2 GetScreenPoint(glm::ivec2 cell) const;
    // Whether a finger can reach the cell: it lies between the interface's bars.
    [[nodiscard]] bool IsReachable(glm::ivec2 cell) const;

private:
    [[nodiscard]] Gameplay::LevelCell& GetCell(glm::ivec2 cell) const;
    void ScrollIntoView(glm::ivec2 cell, bool toMiddle);
    [[nodiscard]] bool IsNearMiddle(glm::ivec2 cell) const;
    [[nodiscard]] float GetBandBottom() const;
    [[nodiscard]] float GetBandTop() const;

    Driver& _driver;
};

}  // namespace Testing
