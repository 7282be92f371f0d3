#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

// Where the start leaves the initialization scene for the game. The initialization sequence activates it once the
// services are up. The first start point of the process takes the start: it marks the start as done (`IsInitialized`)
// and takes over the scene that a game scene opened first asked to return to (see `PlayModeController`). When it
// starts it loads that scene at once, or else, with `autoStartLoading` set, loads the first game scene of
// `ScenesSettings` with its activation held back until `StartScene()`. A start point made later in the process
// changes nothing and loads nothing.
namespace Engine {
class SceneLoad;
}

namespace Brennic {

class GameStartPoint final : public Engine::Component {
public:
    // Whether a start point has taken the start in this run of the game.
    [[nodiscard]] static bool IsInitialized();

    // The held load of the first game scene; null when none was started.
    [[nodiscard]] const std::shared_ptr<Engine::SceneLoad>& GetLoadingSceneOperation() const { return _operation; }
    // The held load's progress (0.9 once it is ready and waits for activation); 0 without one.
    [[nodiscard]] float GetProgressLoading() const;
    // Lets the held scene activate; nothing without a held load.
    void StartScene();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    struct StartState {
        bool isInitialized = false;
    };
    static StartState& GetStartState();

    std::shared_ptr<Engine::SceneLoad> _operation;
    std::string _goToSceneName;
    bool _tookStart = false;
};

}  // namespace Brennic
