#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class PositionConstraint;
class RotationConstraint;
class Scene;
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

// Keeps the game's one listener on the main camera across scene changes. It sits on the listener's object beside a
// position and a rotation constraint, and whenever the active scene changes (and once when it is created) points
// both constraints at the scene's main camera, so the listener stands and looks where the player does. While there
// is no camera to follow, the listener waits at the origin.
namespace Brennic {

class SingleAudioListenerUpdater final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<SingleAudioListenerUpdater>& fields);

    void OnSceneChanged();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void FindConstraints();
    void RemoveSources();
    void Follow(Engine::SceneObject& camera);

    Engine::Ref<Engine::SceneObject> _currentCameraMainTransform;
    Engine::Ref<Engine::PositionConstraint> _positionConstraint;
    Engine::Ref<Engine::RotationConstraint> _rotationConstraint;
    const Engine::Scene* _seenScene = nullptr;  // the active scene when it last looked
    bool _followsCamera = false;                // it had a camera when it last looked
};

}  // namespace Brennic
