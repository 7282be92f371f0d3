/*
 * Recounts from nothing, on every run, how many units attack each enemy and how much health per
 * second they take together. The totals are written through `EnemyComponent` to the enemy's combat
 * controller, so the reset has to finish before the first unit is added.
 */
#include "combat/ecs/EnemyCountersSystem.h"

#include "combat/ecs/CombatHandles.h"
#include "data/Constants.h"
#include "data/formulas/UnitDamageCalculator.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"

namespace Gameplay {

void EnemyCountersSystem::Run(Engine::EcsSystems& systems) {
    const Engine::EcsWorld& world = systems.GetWorld();
    for (Engine::EcsEntity enemy : _livingEnemies) {
        const EnemyComponent& counters = _enemies->Get(enemy);
        counters.SetUnitsCount(0);
        counters.SetDamageFromUnitsPerSeconds(0.0f);
    }
    for (Engine::EcsEntity unit : _activeUnits) {
        if (!_targets->Has(unit)) continue;
        const CombatTargetsComponent& targets = _targets->Get(unit);
        if (!targets.InCombat()) continue;
        // A unit without a tier component counts as one of the lowest tier, whereas a target
        // without one is skipped below.
        const int unitTier = _tiers->Has(unit) ? _tiers->Get(unit).GetValue() : Constants::MINIMAL_UNIT_TIER;
        Entity* gridObject = _cells->Has(unit) ? _cells->Get(unit).Entity.TryGet() : nullptr;
        const LevelCell* cell = gridObject ? gridObject->GetLevelCell() : nullptr;
        // A unit that stands on no cell gets a factor of 1, which leaves its damage as calculated.
        const float amplifier = cell ? cell->GetAmplifiers() : 1.0f;
        for (Engine::EcsEntity target : targets.Targets) {
            if (!CombatHandles::IsLiving(world, *_deaths, target) || !_enemies->Has(target) || !_tiers->Has(target))
                continue;
            const EnemyComponent& counters = _enemies->Get(target);
            const float rate =
                _unitDamageCalculator->GetDamageValue(unitTier, _tiers->Get(target).GetValue(), counters.GetType());
            counters.SetUnitsCount(counters.GetUnitsCount() + 1);
            // Still a rate, not scaled by frame time. With rates of 0.2, a unit amplified by 1.5
            // and one by 1 add 0.3 and 0.2, so the enemy ends with 2 units and 0.5 per second.
            counters.SetDamageFromUnitsPerSeconds(counters.GetDamageFromUnitsPerSeconds() + amplifier * rate);
        }
    }
}

}  // namespace Gameplay
