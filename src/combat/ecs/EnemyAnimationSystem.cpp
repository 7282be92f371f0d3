/*
 * Works in two passes over one table indexed by entity slot. The first marks the slots that
 * resting units attack, the second invokes exactly one event for each living enemy that has its
 * state events: damage before attack, attack before idle.
 */
#include "combat/ecs/EnemyAnimationSystem.h"

#include <algorithm>

#include "combat/ecs/CombatHandles.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/animators/EnemyStateEvents.h"

namespace Gameplay {

void EnemyAnimationSystem::Run(Engine::EcsSystems& systems) {
    const Engine::EcsWorld& world = systems.GetWorld();
    std::fill(_attacked.begin(), _attacked.end(), uint8_t{0});
    for (Engine::EcsEntity unit : _activeUnits) {
        if (!_targets->Has(unit)) continue;
        for (Engine::EcsEntity target : _targets->Get(unit).Targets) {
            // The table goes by slot alone, so a handle of a gone entity could mark whichever
            // entity has its slot now.
            if (!world.IsAlive(target)) continue;
            // Grows to the highest slot seen: index 7 in a table of 4 makes it 8 long, the new
            // slots unmarked.
            if (target.index >= _attacked.size()) _attacked.resize(target.index + 1, 0);
            _attacked[target.index] = 1;
        }
    }

    for (Engine::EcsEntity enemy : _livingEnemies) {
        if (!_animations->Has(enemy)) continue;
        EnemyStateEvents* events = _animations->Get(enemy).Events.TryGet();
        if (!events) continue;
        // An enemy that no unit has targeted may lie past the end of the table, which counts as
        // not attacked.
        if (enemy.index < _attacked.size() && _attacked[enemy.index]) {
            events->OnDamage.Invoke();
            continue;
        }
        if (_targets->Has(enemy)) {
            const CombatTargetsComponent& own = _targets->Get(enemy);
            if (own.InCombat() && CombatHandles::IsLiving(world, *_deaths, own.MainTarget) &&
                _objects->Has(own.MainTarget)) {
                if (Engine::SceneObject* target = _objects->Get(own.MainTarget).Value.TryGet()) {
                    events->OnAttack.Invoke(target->GetTransform().GetPosition());
                    continue;
                }
            }
        }
        // Reached whenever one of the attack checks fails, including a main target whose scene
        // object is gone.
        events->OnIdle.Invoke();
    }
}

}  // namespace Gameplay
