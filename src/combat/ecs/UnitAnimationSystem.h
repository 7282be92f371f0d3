#pragma once

#include "combat/ecs/CombatComponents.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/IEcsSystem.h"
#include "field/ecs/CommonComponents.h"

// Tells every unit each frame what it is doing, for its animator: a resting unit whose main target lives attacks it,
// facing it; every other unit, a dragged one too, idles. The events are raised every frame, not only on a change.
namespace Gameplay {

class UnitAnimationSystem final : public Engine::IEcsSystem {
public:
    void Run(Engine::EcsSystems& systems) override;

private:
    Engine::EcsFilterRef<Engine::Inc<UnitComponent>, Engine::Exc<MovingEvent>> _activeUnits;
    Engine::EcsFilterRef<Engine::Inc<UnitComponent, MovingEvent>> _movingUnits;
    Engine::EcsPoolRef<CombatTargetsComponent> _targets;
    Engine::EcsPoolRef<UnitAnimationComponent> _animations;
    Engine::EcsPoolRef<SceneObjectComponent> _objects;
    Engine::EcsPoolRef<DeathEvent> _deaths;
};

}  // namespace Gameplay
