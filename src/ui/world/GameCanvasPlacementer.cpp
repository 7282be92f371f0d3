#include "ui/world/GameCanvasPlacementer.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "ui/world/GameCanvas.h"

namespace Gameplay {

namespace {

// The grid is nine cells wide.
constexpr float GridColumns = 9.0f;
// From a row's centre to its edge.
constexpr float HalfCell = 0.5f;

// The camera's pitch in degrees, 0..360: the x of its rotation as Euler angles applied z, x, y, read from where it
// looks so that a turn about y does not change it.
float GetPitch(const Engine::Transform& camera) {
    glm::vec3 forward = glm::normalize(camera.GetForward());
    float pitch = glm::degrees(std::asin(glm::clamp(-forward.y, -1.0f, 1.0f)));
    return pitch < 0 ? pitch + 360.0f : pitch;
}

}  // namespace

glm::vec3 GameCanvasPlacementer::GetBeginPosition() {
    if (!_initializedPosition) {
        _beginPosition = _gameCanvas->GetTransform().GetPosition();
        _initializedPosition = true;
    }
    return _beginPosition;
}

void GameCanvasPlacementer::Initialize() {
    Level* level = _levelReference->GetValue();
    if (!level) throw Engine::InvalidOperationError("The game canvas cannot be placed while no level is loaded");
    glm::vec3 begin = GetBeginPosition();

    float downEdge = level->GetDownEdge().GetPosition().z;
    float upEdge = level->GetUpEdge().GetPosition().z;
    Engine::RectTransform& rect = _gameCanvas->GetRectTransform();
    rect.SetSizeDelta({GridColumns, upEdge - downEdge + 1.0f});

    const Engine::Transform& camera = _camera->GetTransform();
    glm::vec3 cameraPosition = camera.GetPosition();
    float pitch = GetPitch(camera);
    float levelHeight = level->GetTransform().GetPosition().y;
    // Half the height of the camera's view, measured along the ground.
    float halfViewOnGround = _camera->GetOrthographicSize() / std::cos(glm::radians(90.0f - pitch));
    glm::vec3 position{0, (cameraPosition.y + levelHeight) * 0.5f,
                       (cameraPosition.z + downEdge - HalfCell - halfViewOnGround) * 0.5f - downEdge};
    rect.SetAnchoredPosition({position.x, position.y});
    Engine::Transform& canvas = _gameCanvas->GetTransform();
    canvas.SetLocalPosition({canvas.GetLocalPosition().x, canvas.GetLocalPosition().y, position.z});

    _offset = canvas.GetPosition() - begin + glm::vec3(0, 0, HalfCell);
    _initialized = true;
}

}  // namespace Gameplay
