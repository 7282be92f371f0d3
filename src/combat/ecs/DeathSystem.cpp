/*
 * Turns health that has run out into a lasting death mark. For each candidate the resting units
 * that target it are rewarded first, then the entity and its scene object are marked.
 */
#include "combat/ecs/DeathSystem.h"

#include <limits>

#include "combat/ecs/CombatHandles.h"
#include "combat/health/DeathMark.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Gameplay {

void DeathSystem::Run(Engine::EcsSystems& systems) {
    const Engine::EcsWorld& world = systems.GetWorld();
    for (Engine::EcsEntity candidate : _candidates) {
        // `denorm_min` is the smallest positive float, so any positive health survives, however
        // small, while exactly 0 does not.
        if (_healths->Get(candidate).GetValue() >= std::numeric_limits<float>::denorm_min()) continue;
        for (Engine::EcsEntity unit : _activeUnits) {
            if (!_targets->Has(unit) || !_healths->Has(unit)) continue;
            const CombatTargetsComponent& targets = _targets->Get(unit);
            if (!targets.InCombat() || !CombatHandles::Holds(world, targets, candidate)) continue;
            const HealthComponent health = _healths->Get(unit);
            // Read anew for each kill: a unit at 0.5 that held two candidates dying in one frame
            // is set to 0.6, then to 0.7.
            health.SetValue(health.GetValue() + KillHealthBonus);
        }
        _deaths->Add(candidate);
        if (!_objects->Has(candidate)) continue;
        Engine::SceneObject* object = _objects->Get(candidate).Value.TryGet();
        if (object && !_deathMarkTable->Has(object)) object->AddComponent<DeathMark>();
    }
}

}  // namespace Gameplay
