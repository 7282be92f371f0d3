#pragma once

#include "combat/ecs/CombatComponents.h"
#include "engine/ecs/EcsEntity.h"
#include "engine/ecs/EcsPool.h"
#include "engine/ecs/EcsWorld.h"

// The questions every combat system asks of a handle it keeps: whether it is alive (the world still holds that very
// entity, `EcsWorld::IsAlive`: the default handle never is, nor one of a destroyed world) and whether it is living
// (alive and not dead), and which entity stands on a cell of the grid.
namespace Gameplay {

class LevelCell;

class CombatHandles {
public:
    CombatHandles() = delete;

    [[nodiscard]] static bool IsLiving(const Engine::EcsWorld& world, const Engine::EcsPool<DeathEvent>& deaths,
                                       Engine::EcsEntity entity) {
        return world.IsAlive(entity) && !deaths.Has(entity);
    }
    // Whether one of the handles is alive, dead or not.
    [[nodiscard]] static bool HasAliveTarget(const Engine::EcsWorld& world, const CombatTargetsComponent& targets);
    // Whether `targets` holds an alive handle of `entity`.
    [[nodiscard]] static bool Holds(const Engine::EcsWorld& world, const CombatTargetsComponent& targets,
                                    Engine::EcsEntity entity);
    // The entity of the object on `cell` in `world`; false for an empty cell and for an object that is no entity there.
    static bool TryGetEntity(const Engine::EcsWorld& world, const LevelCell& cell, Engine::EcsEntity& entity);
};

}  // namespace Gameplay
