#pragma once

#include "combat/ecs/CombatComponents.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/EcsShared.h"
#include "engine/ecs/IEcsSystem.h"
#include "field/ecs/CommonComponents.h"

// Continuous damage: each frame every resting unit whose main target lives takes from each living target the share
// of its health that the damage table gives for their tiers and the target's kind, times the multiplier of the unit's
// cell and the frame's game time, so nothing changes while time stands still. Several units on one target take their
// shares one after another. The first frame of the level in which any unit fights is announced once
// (`BeginFirstCombat`), also while time stands still. A target left at no health is marked by its `Health`.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Gameplay {

class SoundPlayer;
class UnitDamageCalculator;

class UnitDamageSystem final : public Engine::IEcsSystem {
public:
    void Run(Engine::EcsSystems& systems) override;

private:
    Engine::EcsFilterRef<Engine::Inc<UnitComponent>, Engine::Exc<MovingEvent>> _activeUnits;
    Engine::EcsPoolRef<CombatTargetsComponent> _targets;
    Engine::EcsPoolRef<TierComponent> _tiers;
    Engine::EcsPoolRef<LevelCellComponent> _cells;
    Engine::EcsPoolRef<EnemyComponent> _enemies;
    Engine::EcsPoolRef<HealthComponent> _healths;
    Engine::EcsPoolRef<DeathEvent> _deaths;
    Engine::EcsShared<UnitDamageCalculator> _unitDamageCalculator;
    Engine::EcsShared<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::EcsShared<SoundPlayer> _soundPlayer;

    bool _firstCombatRaised = false;
};

}  // namespace Gameplay
