/*
 * Drives the start as one coroutine spread over frames, with progress flowing from the start
 * point's load through the shared progressor to the panel. The panel is subscribed before the
 * coroutine is started, so that the first published value can reach it. The progressor is looked
 * up again for each publication and skipped when absent, so the sequence also runs without a
 * loading screen.
 */
#include "framework/startup/InitializationSequence.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/startup/GameStartPoint.h"
#include "framework/startup/LoadingSceneProgressTarget.h"
#include "framework/startup/LoadingSceneProgressor.h"

namespace Brennic {

void InitializationSequence::DescribeFields(Engine::Fields<InitializationSequence>& fields) {
    fields.Add("projectSystems", &InitializationSequence::_projectSystems);
    fields.Add("gameStartPoint", &InitializationSequence::_gameStartPoint);
}

void InitializationSequence::OnCreated() {
    ConnectProgressPanel();
    _cancellationTokenSource = Engine::CancellationSource();
    (void)RunSequence(_cancellationTokenSource.GetToken());
}

void InitializationSequence::OnDestroyed() {
    _cancellationTokenSource.Cancel();
}

void InitializationSequence::ConnectProgressPanel() {
    std::vector<LoadingSceneProgressTarget*> targets;
    Engine::Application::Get().GetScenes().FindComponents(targets);
    LoadingSceneProgressor* progressor = LoadingSceneProgressor::GetInstance();
    if (targets.empty() || !progressor) return;
    // Only the first panel found is connected; any other receives nothing from here.
    progressor->OnProgressChanged.Subscribe(targets.front(), &LoadingSceneProgressTarget::SetProgress);
}

void InitializationSequence::PublishProgress(float progress) {
    if (LoadingSceneProgressor* progressor = LoadingSceneProgressor::GetInstance()) progressor->SetProgress(progress);
}

Engine::Task<> InitializationSequence::RunSequence(Engine::CancellationToken token) {
    _projectSystems->SetActive(true);
    co_await Engine::NextFrame(token);
    _gameStartPoint->GetObject().SetActive(true);
    while (IsEnabled()) {
        GameStartPoint& startPoint = *_gameStartPoint;
        PublishProgress(startPoint.GetProgressLoading());
        // When a remembered scene is loaded or autoStartLoading is off, the operation is null: the
        // loop goes on publishing 0 until the component is disabled or the token cancelled.
        if (startPoint.GetLoadingSceneOperation() && startPoint.GetProgressLoading() >= ReadyProgress) {
            PublishProgress(1);
            co_await Engine::Delay(HoldBeforeActivation, Engine::TimeKind::Game, token);
            _gameStartPoint->StartScene();
            co_return;
        }
        co_await Engine::NextFrame(token);
    }
}

}  // namespace Brennic
