/*
 * Polls once a frame for a reason to look again, then re-aims both constraints in
 * `OnSceneChanged`, which can also be called directly. That method works in two stages: it first
 * settles what the listener follows now, falling back to the origin, and then switches to the main
 * camera if that is a different object. `_seenScene` and `_followsCamera` record the outcome, and
 * `OnFrame` compares against them.
 */
#include "framework/sound/SingleAudioListenerUpdater.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/constraints/PositionConstraint.h"
#include "engine/constraints/RotationConstraint.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Brennic {

void SingleAudioListenerUpdater::DescribeFields(Engine::Fields<SingleAudioListenerUpdater>& fields) {
    fields.Add("positionConstraint", &SingleAudioListenerUpdater::_positionConstraint);
    fields.Add("rotationConstraint", &SingleAudioListenerUpdater::_rotationConstraint);
}

void SingleAudioListenerUpdater::OnCreated() {
    OnSceneChanged();
}

void SingleAudioListenerUpdater::OnFrame() {
    // The engine raises no event when the active scene changes, so the change is seen here. A camera that went
    // away counts too: a new scene may take the memory, and so the address, of the one it replaced.
    const Engine::Scene* active = Engine::Application::Get().GetScenes().GetActiveScene();
    // An empty camera reference counts as a loss only if there was a camera before. Without
    // `!_followsCamera`, a scene with no camera would repeat the whole search every frame.
    if (active == _seenScene && (_currentCameraMainTransform || !_followsCamera)) return;
    OnSceneChanged();
}

void SingleAudioListenerUpdater::OnSceneChanged() {
    _seenScene = Engine::Application::Get().GetScenes().GetActiveScene();
    FindConstraints();
    // Adopts a source the position constraint already has, so a constraint that already points at
    // the main camera is left as it stands by the comparison further down.
    if (!_currentCameraMainTransform) {
        if (Engine::PositionConstraint* position = _positionConstraint.TryGet())
            _currentCameraMainTransform = position->GetSource();
    }
    if (!_currentCameraMainTransform) {
        RemoveSources();
        GetTransform().SetPosition(glm::vec3(0));
        // `glm::quat` takes w first, so this is the identity rotation.
        GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    }
    // Recorded before the early return below, so the flag is also right when there is no main
    // camera.
    _followsCamera = static_cast<bool>(_currentCameraMainTransform);
    Engine::Camera* camera = Engine::Camera::GetMain();
    if (!camera) return;
    Engine::SceneObject& cameraObject = camera->GetObject();
    if (_currentCameraMainTransform.TryGet() == &cameraObject) return;
    _currentCameraMainTransform = Engine::Ref<Engine::SceneObject>(&cameraObject);
    _followsCamera = true;
    RemoveSources();
    Follow(cameraObject);
}

void SingleAudioListenerUpdater::FindConstraints() {
    // A reference that is already filled, for instance from the scene, wins over the lookup; one
    // that has gone empty is looked up again.
    if (!_positionConstraint) _positionConstraint = GetObject().GetComponent<Engine::PositionConstraint>();
    if (!_rotationConstraint) _rotationConstraint = GetObject().GetComponent<Engine::RotationConstraint>();
}

void SingleAudioListenerUpdater::RemoveSources() {
    if (Engine::PositionConstraint* position = _positionConstraint.TryGet()) position->SetSource(nullptr);
    if (Engine::RotationConstraint* rotation = _rotationConstraint.TryGet()) rotation->SetSource(nullptr);
}

void SingleAudioListenerUpdater::Follow(Engine::SceneObject& camera) {
    if (Engine::PositionConstraint* position = _positionConstraint.TryGet()) {
        position->SetSource(Engine::Ref<Engine::SceneObject>(&camera));
        position->SetWeight(1);
    }
    if (Engine::RotationConstraint* rotation = _rotationConstraint.TryGet()) {
        rotation->SetSource(Engine::Ref<Engine::SceneObject>(&camera));
        rotation->SetWeight(1);
    }
}

}  // namespace Brennic
