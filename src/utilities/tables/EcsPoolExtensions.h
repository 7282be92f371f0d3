#pragma once

#include "engine/ecs/EcsEntity.h"
#include "engine/ecs/EcsPool.h"

// Get-or-add and delete-if-present on one component pool, for the systems that raise one-frame events on entities
// (a drag, a hit, a tier change) without first asking whether the entity has one. A dead entity is refused by the
// pool with `InvalidOperationError`.
namespace Utilities {

class EcsPoolExtensions {
public:
    EcsPoolExtensions() = delete;

    // The entity's component as it is when it has one (its fields keep their values), else a new default one.
    template <class T>
    static T& SafeAdd(Engine::EcsPool<T>& pool, Engine::EcsEntity entity) {
        return pool.Ensure(entity);
    }
    template <class T>
    static T& SafeGet(Engine::EcsPool<T>& pool, Engine::EcsEntity entity) {
        return pool.Ensure(entity);
    }

    // Nothing when the entity has none.
    template <class T>
    static void SafeDel(Engine::EcsPool<T>& pool, Engine::EcsEntity entity) {
        if (pool.Has(entity)) pool.Del(entity);
    }
};

}  // namespace Utilities
