#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/di/Inject.h"

// Places the game canvas over the current level, on every level load once the level and the camera are set: the
// canvas spans the grid's nine columns and every row, and is lifted halfway to the camera and moved back along the
// camera's line of sight, so that a widget set lifted by the same amount still shows over its object. The widget sets
// read how far the canvas moved from where it first stood (`GetOffset`) and wait for the first placement.
namespace Engine {
class Camera;
}  // namespace Engine

namespace Gameplay {

class GameCanvas;
class LevelReference;

class GameCanvasPlacementer final : public Engine::Object {
public:
    // Throws `InvalidOperationError` while no level is loaded.
    void Initialize();

    // The canvas's move from its first position, plus half a cell up the level.
    [[nodiscard]] const glm::vec3& GetOffset() const { return _offset; }
    // False until the first placement, true for the rest of the run.
    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    // The canvas's world position the first time this was asked for.
    [[nodiscard]] glm::vec3 GetBeginPosition();

private:
    Engine::Inject<Engine::Camera> _camera;
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<GameCanvas> _gameCanvas;

    glm::vec3 _offset{0};
    bool _initialized = false;
    glm::vec3 _beginPosition{0};
    bool _initializedPosition = false;
};

}  // namespace Gameplay
