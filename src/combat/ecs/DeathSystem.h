#pragma once

#include "combat/ecs/CombatComponents.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/EcsShared.h"
#include "engine/ecs/IEcsSystem.h"
#include "field/ecs/CommonComponents.h"
#include "utilities/tables/ComponentTable.h"

// Marks every destroyable whose health ran out, in the frame in which it did: the entity gets `DeathEvent`, which no
// combat system looks past, and its object a `DeathMark` unless its `Health` gave it one already. Each resting unit
// that was fighting it recovers 0.1 of its health, once.
namespace Gameplay {

class DeathMark;

class DeathSystem final : public Engine::IEcsSystem {
public:
    static constexpr float KillHealthBonus = 0.1f;

    void Run(Engine::EcsSystems& systems) override;

private:
    Engine::EcsFilterRef<Engine::Inc<HealthComponent, EnemyComponent>, Engine::Exc<DeathEvent>> _candidates;
    Engine::EcsFilterRef<Engine::Inc<UnitComponent>, Engine::Exc<MovingEvent>> _activeUnits;
    Engine::EcsPoolRef<HealthComponent> _healths;
    Engine::EcsPoolRef<CombatTargetsComponent> _targets;
    Engine::EcsPoolRef<SceneObjectComponent> _objects;
    Engine::EcsPoolRef<DeathEvent> _deaths;
    Engine::EcsShared<Utilities::ComponentTable<DeathMark>> _deathMarkTable;
};

}  // namespace Gameplay
