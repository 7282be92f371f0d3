/*
 * Switches the game state as the application pauses and resumes.
 */
#include "loop/state/GameStateController.h"

#include "utilities/app/AppState.h"

namespace Gameplay {

void GameStateController::Initialize() {
    _appState->OnPause.Subscribe([this] { Pause(); });
    _appState->OnResume.Subscribe([this] { Resume(); });
}

void GameStateController::Pause() {
    // The state before the pause is not kept; `Resume` chooses from `_levelInitialized` alone.
    _currentState = GameplayStateType::Pause;
}

void GameStateController::Resume() {
    _currentState = _levelInitialized ? GameplayStateType::Process : GameplayStateType::Loading;
}

}  // namespace Gameplay
