#pragma once

#include "data/enums/PlayKinds.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"

// The game state every rule reads before it acts: `Loading` while a level is being made, `Process` in play, `Pause`
// while the application is paused, `SimulateTime` while time away is replayed, `Tutorial` while a lesson holds the
// game. Others write it directly. A resume returns to `Process` once a level is initialized, else to `Loading`; it
// never brings back `Tutorial`.
namespace Utilities {
class AppState;
}  // namespace Utilities

namespace Gameplay {

class GameStateController final : public Engine::IInitializable {
public:
    void Initialize() override;

    void Pause();
    void Resume();

    [[nodiscard]] GameplayStateType GetCurrentState() const { return _currentState; }
    void SetCurrentState(GameplayStateType state) { _currentState = state; }
    // From the end of a level's initialization until the next one starts.
    [[nodiscard]] bool IsLevelInitialized() const { return _levelInitialized; }
    void SetLevelInitialized(bool initialized) { _levelInitialized = initialized; }

private:
    Engine::Inject<Utilities::AppState> _appState;

    GameplayStateType _currentState = GameplayStateType::Loading;
    bool _levelInitialized = false;
};

}  // namespace Gameplay
