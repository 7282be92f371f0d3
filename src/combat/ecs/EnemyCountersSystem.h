#pragma once

#include "combat/ecs/CombatComponents.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/EcsShared.h"
#include "engine/ecs/IEcsSystem.h"
#include "field/ecs/CommonComponents.h"

// Rebuilds each frame, for every living destroyable's labels, how many resting units fight it and how much health
// they take from it a second. A unit counts for each of its living targets, also in the frame its main target died.
namespace Gameplay {

class UnitDamageCalculator;

class EnemyCountersSystem final : public Engine::IEcsSystem {
public:
    void Run(Engine::EcsSystems& systems) override;

private:
    Engine::EcsFilterRef<Engine::Inc<EnemyComponent>, Engine::Exc<DeathEvent>> _livingEnemies;
    Engine::EcsFilterRef<Engine::Inc<UnitComponent>, Engine::Exc<MovingEvent>> _activeUnits;
    Engine::EcsPoolRef<EnemyComponent> _enemies;
    Engine::EcsPoolRef<CombatTargetsComponent> _targets;
    Engine::EcsPoolRef<TierComponent> _tiers;
    Engine::EcsPoolRef<LevelCellComponent> _cells;
    Engine::EcsPoolRef<DeathEvent> _deaths;
    Engine::EcsShared<UnitDamageCalculator> _unitDamageCalculator;
};

}  // namespace Gameplay
