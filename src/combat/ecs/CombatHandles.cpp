/*
 * Checks on stored entity handles, which can outlive their entities, and the way from a grid cell
 * to the entity standing on it. Aliveness is asked of the world passed in, so an answer holds for
 * that world alone.
 */
#include "combat/ecs/CombatHandles.h"

#include "engine/ecs/ConvertToEntity.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"

namespace Gameplay {

bool CombatHandles::HasAliveTarget(const Engine::EcsWorld& world, const CombatTargetsComponent& targets) {
    for (Engine::EcsEntity target : targets.Targets) {
        if (world.IsAlive(target)) return true;
    }
    return false;
}

bool CombatHandles::Holds(const Engine::EcsWorld& world, const CombatTargetsComponent& targets,
                          Engine::EcsEntity entity) {
    // Asked once, before the search: an equal handle in the list names the same entity and is just
    // as alive.
    if (!world.IsAlive(entity)) return false;
    for (Engine::EcsEntity target : targets.Targets) {
        if (target == entity) return true;
    }
    return false;
}

bool CombatHandles::TryGetEntity(const Engine::EcsWorld& world, const LevelCell& cell, Engine::EcsEntity& entity) {
    entity = {};
    const Entity* occupant = cell.GetEntity();
    const Engine::ConvertToEntity* marker = occupant ? occupant->GetEcsEntity() : nullptr;
    // A handle has meaning only in the world that issued it, so an object converted in another
    // world counts as no entity here.
    if (!marker || marker->GetWorld() != &world) return false;
    return marker->TryGetEntity(entity) && world.IsAlive(entity);
}

}  // namespace Gameplay
