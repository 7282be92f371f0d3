/*
 * Turns waiting hits into short outline flashes. `Run` marks a target with `OutlineEvent`, copies
 * its materials into a pooled list and starts a coroutine, which widens the outline, waits, sets
 * it back to 0 and removes the mark. A flash shares the `_active` flag and its list with the
 * system through shared pointers, so both can outlive the system.
 */
#include "combat/ecs/EnemyHitVisualizationSystem.h"

#include <exception>

#include "combat/ecs/CombatHandles.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/render/Material.h"
#include "engine/tasks/Wait.h"

namespace Gameplay {

void EnemyHitVisualizationSystem::Run(Engine::EcsSystems& systems) {
    Engine::EcsWorld& world = systems.GetWorld();
    // The materials of ended flashes are let go, and their lists wait empty.
    for (std::shared_ptr<MaterialList>& list : _materialLists) {
        // A count of 1 means that only `_materialLists` holds the list. Clearing keeps its
        // capacity for the next flash.
        if (list.use_count() == 1) list->clear();
    }
    for (Engine::EcsEntity unit : _hitUnits) {
        if (!_targets->Has(unit)) continue;
        const CombatTargetsComponent& targets = _targets->Get(unit);
        if (!targets.InCombat() || !CombatHandles::IsLiving(world, *_deaths, targets.MainTarget)) continue;
        for (Engine::EcsEntity target : targets.Targets) {
            if (!CombatHandles::IsLiving(world, *_deaths, target) || _outlines->Has(target) || !_materials->Has(target))
                continue;
            // Marked before the next unit is looked at, so a second hit on this target in the same
            // pass is skipped.
            _outlines->Add(target);
            static_cast<void>(
                SetMaterialColorTask(_active, &world, CopyMaterials(_materials->Get(target).Value), target));
        }
        // Reached only with a living main target; the hit is then used up even if no target could
        // be outlined.
        _hits->Del(unit);
    }
}

void EnemyHitVisualizationSystem::Destroy(Engine::EcsSystems&) {
    *_active = false;
}

std::shared_ptr<const EnemyHitVisualizationSystem::MaterialList> EnemyHitVisualizationSystem::CopyMaterials(
    const MaterialList& materials) {
    // Only this system holds a list whose flash has ended.
    for (std::shared_ptr<MaterialList>& list : _materialLists) {
        if (list.use_count() != 1) continue;
        list->assign(materials.begin(), materials.end());
        return list;
    }
    return _materialLists.emplace_back(std::make_shared<MaterialList>(materials));
}

// The shared pointers are taken by value because the coroutine's frame must keep them alive across
// the wait. `world` is a bare pointer, to be used only while `active` is true.
Engine::Task<> EnemyHitVisualizationSystem::SetMaterialColorTask(std::shared_ptr<bool> active, Engine::EcsWorld* world,
                                                                 std::shared_ptr<const MaterialList> materials,
                                                                 Engine::EcsEntity entity) {
    if (!*active) co_return;
    try {
        for (const std::shared_ptr<Engine::Material>& material : *materials)
            material->SetFloat(Engine::Material::OutlineWidthProperty, OutlineWidth);
        co_await Engine::Delay(FlashSeconds);
        for (const std::shared_ptr<Engine::Material>& material : *materials)
            material->SetFloat(Engine::Material::OutlineWidthProperty, 0.0f);
    } catch (const std::exception&) {
        // A flash that cannot finish just ends; its mark comes off below.
    }
    // While the systems are active their world is too.
    if (*active && world->IsAlive(entity)) world->GetPool<OutlineEvent>().Del(entity);
}

}  // namespace Gameplay
