#pragma once

#include <memory>

#include "engine/di/Inject.h"

// One entity world per level, mirroring what moves and fights, and the fixed list of systems over it that the game
// loop runs once per frame of play. `Initialize` builds the world when a level is ready: the level's marked objects
// become entities (objects made later are converted as they start), the systems are registered, injected and
// initialized. `Dispose` ends the systems, then the world, at the level change; with neither it does nothing.
namespace Engine {
class EcsSystems;
class EcsWorld;
}  // namespace Engine

namespace Gameplay {

class EcsDi;
class GameModeController;

class EcsController final {
public:
    EcsController();
    ~EcsController();
    EcsController(const EcsController&) = delete;
    EcsController& operator=(const EcsController&) = delete;

    void Initialize();
    void Dispose();
    // One run of the systems; nothing while there are none.
    void Run();

    [[nodiscard]] Engine::EcsWorld* GetWorld() const { return _world.get(); }
    [[nodiscard]] Engine::EcsSystems* GetSystems() const { return _systems.get(); }

private:
    Engine::Inject<EcsDi> _ecsDi;
    Engine::Inject<GameModeController> _gameModeController;

    std::unique_ptr<Engine::EcsWorld> _world;
    std::unique_ptr<Engine::EcsSystems> _systems;
};

}  // namespace Gameplay
