/*
 * Chooses between attack and idle for each unit and raises the matching event on its
 * `UnitStateEvents`. Resting and moving units come from two filters split by `MovingEvent`; units
 * without events are passed over.
 */
#include "combat/ecs/UnitAnimationSystem.h"

#include "combat/ecs/CombatHandles.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/animators/UnitStateEvents.h"

namespace Gameplay {

void UnitAnimationSystem::Run(Engine::EcsSystems& systems) {
    const Engine::EcsWorld& world = systems.GetWorld();
    for (Engine::EcsEntity unit : _activeUnits) {
        UnitStateEvents* events = _animations->Has(unit) ? _animations->Get(unit).Events.TryGet() : nullptr;
        if (!events) continue;
        // Stays null unless the unit is in combat, its main target lives and that target has a
        // scene object to give a position; null means idle.
        const Engine::SceneObject* target = nullptr;
        if (_targets->Has(unit)) {
            const CombatTargetsComponent& targets = _targets->Get(unit);
            if (targets.InCombat() && CombatHandles::IsLiving(world, *_deaths, targets.MainTarget) &&
                _objects->Has(targets.MainTarget))
                target = _objects->Get(targets.MainTarget).Value.TryGet();
        }
        if (target) {
            events->OnAttack.Invoke(target->GetTransform().GetPosition());
        } else {
            events->OnIdle.Invoke();
        }
    }
    // Targets are not consulted here, so a moving unit idles even if it still holds some.
    for (Engine::EcsEntity unit : _movingUnits) {
        if (UnitStateEvents* events = _animations->Has(unit) ? _animations->Get(unit).Events.TryGet() : nullptr)
            events->OnIdle.Invoke();
    }
}

}  // namespace Gameplay
