#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/di/Inject.h"

// Scrolls the camera along the level (world z): the finger drags the view, a dragged unit near the top or bottom
// edge of the screen pushes it, and it glides back to the head office after a purchase or a border opens. The limits
// are set for every level so that the view just covers the level between its edges with a margin of half a cell; a
// level shorter than the view keeps the camera at its lowest.
namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Gameplay {

class InputSystem;
class LevelReference;
struct InputSettings;

class CameraScrollingSystem final : public Engine::Object {
public:
    static constexpr float DEFAULT_BASE_OFFSET = 3.0f;

    // Once per level, after the grid is built.
    void Initialize();
    // Once per frame of play, after the input.
    void Tick();
    void ReturnToHeadOffice();
    // Glides the view until what stands at world z is where the head office stands after `ReturnToHeadOffice`.
    void GlideToShow(float z);

    [[nodiscard]] float GetMinValue() const { return _minValue; }
    [[nodiscard]] float GetMaxValue() const { return _maxValue; }

private:
    [[nodiscard]] float GetClampPosition(float offset) const;

    Engine::Inject<Engine::Camera> _camera;
    Engine::Inject<InputSystem> _inputSystem;
    Engine::Inject<InputSettings> _inputSettings;
    Engine::Inject<LevelReference> _levelReference;

    Engine::Transform* _cameraTransform = nullptr;
    float _screenHeight = 0;
    glm::vec3 _mousePosition{0};
    bool _isOnUi = false;
    bool _lockedByOtherInput = false;
    bool _forceToMin = false;
    bool _dragHandlerAdded = false;
    float _minValue = 0;
    float _maxValue = 0;
    float _offsetParam1 = 0;
    float _offsetParam2 = 0;
};

}  // namespace Gameplay
