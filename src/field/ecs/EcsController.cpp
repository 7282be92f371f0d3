/*
 * Builds the entity world with its systems, runs them and tears both down again. `Initialize`
 * starts from an empty state by way of `Dispose`, fills the world from the scene, then registers,
 * injects and initializes the systems in that order. `Run` passes one frame on to them, and
 * outside the span from `Initialize` to `Dispose` it has nothing to run.
 */
#include "field/ecs/EcsController.h"

#include "combat/ecs/DeathSystem.h"
#include "combat/ecs/EnemyAnimationSystem.h"
#include "combat/ecs/EnemyCountersSystem.h"
#include "combat/ecs/EnemyHitVisualizationSystem.h"
#include "combat/ecs/SoundEcsSystem.h"
#include "combat/ecs/UnitAmplifierSystem.h"
#include "combat/ecs/UnitAnimationSystem.h"
#include "combat/ecs/UnitDamageSystem.h"
#include "combat/ecs/UnitTargetsUpdateSystem.h"
#include "engine/app/Application.h"
#include "engine/ecs/EcsConversion.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "field/ecs/AutoremoveEntitiesSystem.h"
#include "field/ecs/CommonComponents.h"
#include "field/ecs/EcsDi.h"
#include "field/ecs/TierChangeEventSystem.h"
#include "field/movement/MovingEcsSystem.h"
#include "loop/modes/GameModeController.h"

namespace Gameplay {

EcsController::EcsController() = default;

EcsController::~EcsController() {
    Dispose();
}

void EcsController::Initialize() {
    // A second call replaces the old world: its systems are ended while the world they refer to
    // still exists.
    Dispose();
    _world = std::make_unique<Engine::EcsWorld>();
    _systems = std::make_unique<Engine::EcsSystems>(*_world);
    Engine::Application::Get().GetStatic<Engine::EcsConversion>().ConvertScene(*_world);
    // The played mode is the only one, so there is one list.
    _systems->Add<AutoremoveEntitiesSystem>()
        .Add<TierChangeEventSystem>()
        .Add<MovingEcsSystem>()
        .Add<UnitAmplifierSystem>()
        .Add<UnitTargetsUpdateSystem>()
        .Add<EnemyAnimationSystem>()
        .Add<UnitDamageSystem>()
        .Add<DeathSystem>()
        .Add<EnemyCountersSystem>()
        .Add<UnitAnimationSystem>()
        .Add<SoundEcsSystem>()
        .Add<EnemyHitVisualizationSystem>()
        .DeleteOneFrame<DragEvent>()
        .DeleteOneFrame<DropEvent>();
    // Injection follows the last `Add`, so the systems it serves are registered, and precedes
    // `Init`, so they start with their shared objects in place.
    _ecsDi->Injection(*_systems);
    _systems->Init();
}

void EcsController::Dispose() {
    if (_systems) {
        // The systems were built on a reference to the world, so they end first.
        // `TierChangeEventSystem` clears its alive flag in its `Destroy`, after which its handlers
        // leave the world pointer alone.
        _systems->Destroy();
        _systems.reset();
    }
    if (_world) {
        // When no application exists any more, the converter is not asked to clear its world, but
        // the world itself is still destroyed.
        if (Engine::Application::TryGet()) Engine::Application::Get().GetStatic<Engine::EcsConversion>().ClearWorld();
        _world->Destroy();
        _world.reset();
    }
}

void EcsController::Run() {
    if (_systems) _systems->Run();
}

}  // namespace Gameplay
