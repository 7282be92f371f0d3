#pragma once

#include <cstdint>
#include <vector>

#include "combat/ecs/CombatComponents.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/IEcsSystem.h"
#include "field/ecs/CommonComponents.h"

// Tells every living destroyable each frame what it is doing, for its animator: taking damage while some resting unit
// in combat holds it among its targets, attacking when it has a living target of its own (never in the played mode),
// idling otherwise. A unit being dragged has let go of its targets, so what only it attacked idles.
namespace Gameplay {

class EnemyAnimationSystem final : public Engine::IEcsSystem {
public:
    void Run(Engine::EcsSystems& systems) override;

private:
    Engine::EcsFilterRef<Engine::Inc<EnemyComponent>, Engine::Exc<DeathEvent>> _livingEnemies;
    Engine::EcsFilterRef<Engine::Inc<UnitComponent>, Engine::Exc<MovingEvent>> _activeUnits;
    Engine::EcsPoolRef<CombatTargetsComponent> _targets;
    Engine::EcsPoolRef<EnemyAnimationComponent> _animations;
    Engine::EcsPoolRef<SceneObjectComponent> _objects;
    Engine::EcsPoolRef<DeathEvent> _deaths;

    std::vector<uint8_t> _attacked;  // by entity slot, this frame; kept between frames
};

}  // namespace Gameplay
