/*
 * Derives the camera's z limits from its tilt, its orthographic size and the level's edges, then
 * keeps the camera inside them every frame. `Initialize` has to come first: until it has stored
 * the camera transform, `Tick` and the glides return at once. Finger drags and glides run as
 * tweens, the edge push writes the position directly, and the clamp at the end of `Tick` bounds
 * them all.
 */
#include "field/input/CameraScrollingSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "data/content/InputSettings.h"
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "field/grid/LevelReference.h"
#include "field/input/InputSystem.h"
#include "field/level/HeadOffice.h"
#include "field/level/Level.h"
#include "framework/screen/UiHelper.h"

namespace Gameplay {

namespace {

constexpr float DegreesToRadians = 0.017453292f;
constexpr float FullTurnDegrees = 360.0f;
constexpr float RightAngleDegrees = 90.0f;
// The view covers the level's first and last rows whole, and this much beyond them.
constexpr float EdgeMargin = 0.5f;
constexpr float GlideDuration = 0.33f;  // seconds of game time

// Within [low, high]; `low` when the range is empty, which is how a level shorter than the view stays at its start.
float ClampToRange(float value, float low, float high) {
    // The outer `max` lets `low` win when `low` exceeds `high`, a case for which `std::clamp` is
    // undefined.
    return std::max(low, std::min(value, high));
}

}  // namespace

void CameraScrollingSystem::Initialize() {
    Level* level = _levelReference->GetValue();
    if (!level) throw Engine::InvalidOperationError("The camera's limits need a level, and none is loaded");
    _cameraTransform = &_camera->GetTransform();
    _screenHeight = static_cast<float>(Engine::Screen::Get().GetHeight());

    // The Euler angle can be negative, and `fmod` keeps the sign, so a full turn is added: -30
    // becomes 330.
    float pitch = std::fmod(glm::degrees(glm::eulerAngles(_cameraTransform->GetRotation()).x), FullTurnDegrees);
    if (pitch < 0) pitch += FullTurnDegrees;
    // The tilt away from looking straight down: a pitch of 60 gives 30 degrees, a pitch of 90
    // gives 0 and so no forward offset.
    float fromVertical = (RightAngleDegrees - pitch) * DegreesToRadians;
    // Half the ground the view covers along the level, and how far ahead of the camera its centre lies.
    _offsetParam1 = _camera->GetOrthographicSize() / std::cos(fromVertical);
    _offsetParam2 = _cameraTransform->GetPosition().y * std::tan(fromVertical);

    float down = level->GetDownEdge().GetPosition().z;
    float up = level->GetUpEdge().GetPosition().z;
    // With edges at 0 and 30, a half view of 6 and a centre 4 ahead, the limits are 1.5 and 20.5.
    // At 1.5 the view is centred on 5.5 and covers -0.5 to 11.5, half a cell beyond the first row.
    _minValue = down + _offsetParam1 - _offsetParam2 - EdgeMargin;
    _maxValue = up - _offsetParam1 - _offsetParam2 + EdgeMargin;

    // Set for the moment so that `GetClampPosition` returns the minimum and the level opens at its
    // start; the real value follows once the camera is placed.
    _forceToMin = true;
    glm::vec3 position = _cameraTransform->GetPosition();
    position.z = GetClampPosition(0);
    _cameraTransform->SetPosition(position);
    // With a half view of 6, a level 10 deep is pinned to the minimum, while one 12 deep can still
    // scroll by 1, the two margins.
    _forceToMin = (up - down) < 2 * _offsetParam1;

    // `Initialize` runs again for every level, but the handler must be added only once.
    if (!_dragHandlerAdded) {
        _dragHandlerAdded = true;
        _inputSystem->OnDrag.Subscribe([this] { _lockedByOtherInput = true; }, this);
    }
}

void CameraScrollingSystem::Tick() {
    if (!_cameraTransform) return;
    Engine::Input& input = Engine::Input::Get();
    Engine::SceneObject& camera = _cameraTransform->GetObject();

    // Asked only on the frame of the press, so a finger that slides over the interface later keeps
    // scrolling.
    if (input.WasPressedThisFrame() && !_lockedByOtherInput && Brennic::UiHelper::IsOnUI()) _isOnUi = true;
    if (input.IsPointerDown() && !_isOnUi && !_lockedByOtherInput) {
        // The ground under the finger stays under it: the camera moves by what the finger pulled.
        float pulled = _inputSystem->GetScreenToWorldPointOrigin().z - _inputSystem->GetScreenToWorldPointCurrent().z;
        glm::vec3 target = _cameraTransform->GetPosition();
        // Pressed at z 10 with the finger now over 7, the pull is 3 and the camera heads 3 further
        // up. As it moves, the point under the finger nears 10 and the pull shrinks to 0.
        target.z = GetClampPosition(pulled);
        // The target changes while the finger is held, so the previous glide ends before a new one
        // starts; otherwise several would move the camera at once.
        Engine::Tweens::Kill(camera);
        Engine::Tweens::Move(camera, target, GlideDuration);
    }
    if (input.WasReleasedThisFrame()) {
        _isOnUi = false;
        _lockedByOtherInput = false;
    }

    if (_lockedByOtherInput) {
        _mousePosition = glm::vec3(input.GetPointerPosition(), 0);
        float step = _inputSettings->ScrollingSpeed * Engine::Application::Get().GetTime().GetDeltaTime();
        glm::vec3 position = _cameraTransform->GetPosition();
        // The setting is used as a fraction of the height: 0.1 on a screen 1000 high pushes up
        // above 900 and down below 100.
        if (_mousePosition.y > _screenHeight * (1 - _inputSettings->ScrollableEdgePercent)) position.z += step;
        if (_mousePosition.y < _screenHeight * _inputSettings->ScrollableEdgePercent) position.z -= step;
        _cameraTransform->SetPosition(position);
    }

    // Runs on every frame, with or without input, because the edge push above adds its step
    // without looking at the limits.
    glm::vec3 position = _cameraTransform->GetPosition();
    position.z = GetClampPosition(0);
    _cameraTransform->SetPosition(position);
}

void CameraScrollingSystem::ReturnToHeadOffice() {
    if (!_cameraTransform) return;
    const Level* level = _levelReference->GetValue();
    const HeadOffice* headOffice = level ? level->GetHeadOffice() : nullptr;
    if (!headOffice) return;
    GlideToShow(headOffice->GetTransform().GetPosition().z);
}

void CameraScrollingSystem::GlideToShow(float z) {
    if (!_cameraTransform) return;
    Engine::SceneObject& camera = _cameraTransform->GetObject();
    glm::vec3 target = _cameraTransform->GetPosition();
    // With a minimum of 1.5, z 8 gives a target of 6.5. Anything at z 3 or lower leads to the
    // minimum itself.
    target.z = ClampToRange(z + _minValue - DEFAULT_BASE_OFFSET, _minValue, _maxValue);
    Engine::Tweens::Kill(camera);
    Engine::Tweens::Move(camera, target, GlideDuration);
}

float CameraScrollingSystem::GetClampPosition(float offset) const {
    // A pinned camera ignores the offset, so neither a drag nor the edge push can move it.
    if (_forceToMin) return _minValue;
    return ClampToRange(_cameraTransform->GetPosition().z + offset, _minValue, _maxValue);
}

}  // namespace Gameplay
