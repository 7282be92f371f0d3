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
    for (Engine::EcsEntity unit : _hitUnits) {
        if (!_targets->Has(unit)) continue;
        const CombatTargetsComponent& targets = _targets->Get(unit);
        if (!targets.InCombat() || !CombatHandles::IsLiving(world, *_deaths, targets.MainTarget)) continue;
        for (Engine::EcsEntity target : targets.Targets) {
            if (!CombatHandles::IsLiving(world, *_deaths, target) || _outlines->Has(target) || !_materials->Has(target))
                continue;
            _outlines->Add(target);
            static_cast<void>(SetMaterialColorTask(_active, &world, _materials->Get(target).Value, target));
        }
        _hits->Del(unit);
    }
}

void EnemyHitVisualizationSystem::Destroy(Engine::EcsSystems&) {
    *_active = false;
}

Engine::Task<> EnemyHitVisualizationSystem::SetMaterialColorTask(
    std::shared_ptr<bool> active, Engine::EcsWorld* world, std::vector<std::shared_ptr<Engine::Material>> materials,
    Engine::EcsEntity entity) {
    if (!*active) co_return;
    try {
        for (const std::shared_ptr<Engine::Material>& material : materials)
            material->SetFloat(Engine::Material::OutlineWidthProperty, OutlineWidth);
        co_await Engine::Delay(FlashSeconds);
        for (const std::shared_ptr<Engine::Material>& material : materials)
            material->SetFloat(Engine::Material::OutlineWidthProperty, 0.0f);
    } catch (const std::exception&) {
        // A flash that cannot finish just ends; its mark comes off below.
    }
    // While the systems are active their world is too.
    if (*active && world->IsAlive(entity)) world->GetPool<OutlineEvent>().Del(entity);
}

}  // namespace Gameplay
