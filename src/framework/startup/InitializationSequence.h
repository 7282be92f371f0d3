#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

// The initialization scene's conductor. When it is created it connects the loading scene's progress panel (when one
// is loaded) to the shared loading progress and runs the sequence, which nobody waits for:
//   1. activate `projectSystems`, whose container brings up the services;
//   2. one frame later, activate the start point, which starts loading the first game scene, held back;
//   3. once a frame, publish the load's progress; when the held load is ready (0.9), publish 1, wait 0.1 s of game
//      time, and let the scene activate.
// The sequence ends there, when the component is disabled, or, cancelled, when it is destroyed.
namespace Engine {
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Brennic {

class GameStartPoint;

class InitializationSequence final : public Engine::Component {
public:
    static constexpr int ExecutionOrder = 1;
    static void DescribeFields(Engine::Fields<InitializationSequence>& fields);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static constexpr float ReadyProgress = 0.9f;
    static constexpr double HoldBeforeActivation = 0.1;  // seconds of game time with the bar full

    static void ConnectProgressPanel();
    static void PublishProgress(float progress);
    Engine::Task<> RunSequence(Engine::CancellationToken token);

    Engine::Ref<Engine::SceneObject> _projectSystems;
    Engine::Ref<GameStartPoint> _gameStartPoint;
    Engine::CancellationSource _cancellationTokenSource;
};

}  // namespace Brennic
