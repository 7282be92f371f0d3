/*
 * Claims the start through a flag in application-wide static state, then picks one of two loads.
 * The claim is made in OnCreated and the load in OnStarted; _tookStart carries the result between
 * them, since the shared flag is by then true for later start points as well.
 */
#include "framework/startup/GameStartPoint.h"

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "framework/startup/PlayModeController.h"
#include "framework/startup/ScenesSettings.h"

namespace Brennic {

GameStartPoint::StartState& GameStartPoint::GetStartState() {
    return Engine::Application::Get().GetStatic<StartState>();
}

bool GameStartPoint::IsInitialized() {
    return GetStartState().isInitialized;
}

float GameStartPoint::GetProgressLoading() const {
    return _operation ? _operation->GetProgress() : 0.0f;
}

void GameStartPoint::StartScene() {
    if (_operation) _operation->SetAllowSceneActivation(true);
}

void GameStartPoint::OnCreated() {
    StartState& state = GetStartState();
    if (state.isInitialized) return;
    state.isInitialized = true;
    _tookStart = true;
    if (PlayModeController::IsForwardingToInitialization()) {
        // The getter returns a reference into the state that FinalizeForwarding() clears, so the
        // name is copied first.
        _goToSceneName = PlayModeController::GetBackToSceneName();
        PlayModeController::FinalizeForwarding();
    }
}

void GameStartPoint::OnStarted() {
    if (!_tookStart) return;
    Engine::SceneManager& scenes = Engine::Application::Get().GetScenes();
    // This load is not kept in _operation, so GetProgressLoading() stays 0 and StartScene() does
    // nothing on this path.
    if (!_goToSceneName.empty()) {
        (void)scenes.LoadSceneAsync(std::exchange(_goToSceneName, {}), Engine::LoadSceneMode::Single);
        return;
    }
    const ScenesSettings& settings = ScenesSettings::Require();
    if (!settings.autoStartLoading) return;
    _operation = scenes.LoadSceneAsync(settings.FirstScene.GetSceneName(), settings.loadFirstSceneMode);
    _operation->SetAllowSceneActivation(false);
}

}  // namespace Brennic
