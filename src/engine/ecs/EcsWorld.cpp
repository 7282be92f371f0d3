/*
 * Hands out entity handles and ends them by advancing the slot's generation, which makes IsAlive
 * reject old copies. Deletion clears the entity from every pool before its slot goes on the free
 * list for NewEntity to take. Destroy leaves the world empty for good, and RequireNotDestroyed
 * guards the calls that would fill it again.
 */
#include "engine/ecs/EcsWorld.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

EcsEntity EcsWorld::NewEntity() {
    RequireNotDestroyed("NewEntity");
    ++_entityCount;
    if (!_freeSlots.empty()) {
        const uint32_t index = _freeSlots.back();
        _freeSlots.pop_back();
        // The generation was already advanced by DelEntity: entity 4:1, once deleted, comes back
        // as 4:2.
        _slots[index].isAlive = true;
        return EcsEntity{index, _slots[index].generation};
    }
    // The last slot number marks holes in the pools, so no entity may have it.
    if (_slots.size() >= std::numeric_limits<uint32_t>::max()) {
        --_entityCount;
        throw InvalidOperationError("EcsWorld::NewEntity: the world is full");
    }
    _slots.push_back(Slot{1, true});
    return EcsEntity{static_cast<uint32_t>(_slots.size() - 1), 1};
}

void EcsWorld::DelEntity(EcsEntity entity) {
    if (!IsAlive(entity)) return;
    for (const auto& pool : _pools) pool->Del(entity);
    Slot& slot = _slots[entity.index];
    slot.isAlive = false;
    // Generation 0 is the default handle's, which must never come alive.
    if (++slot.generation == 0) slot.generation = 1;
    _freeSlots.push_back(entity.index);
    --_entityCount;
}

void EcsWorld::Destroy() {
    if (_isDestroyed) return;
    // All pools are checked before anything is freed, so a throw leaves the world whole.
    for (const auto& pool : _pools) {
        if (pool->IsLocked()) {
            throw InvalidOperationError(
                fmt::format("EcsWorld::Destroy: a filter loop over {} is still running", pool->GetComponentName()));
        }
    }
    _poolsByType.clear();
    _pools.clear();
    _slots.clear();
    _freeSlots.clear();
    _entityCount = 0;
    _isDestroyed = true;
}

void EcsWorld::AddPool(TypeKey key, std::unique_ptr<EcsPoolBase> pool) {
    // The raw pointer is taken before the move below, which leaves pool null.
    _poolsByType.emplace(key, pool.get());
    _pools.push_back(std::move(pool));
}

void EcsWorld::RequireNotDestroyed(std::string_view operation) const {
    if (_isDestroyed) throw InvalidOperationError(fmt::format("EcsWorld::{}: the world was destroyed", operation));
}

}  // namespace Engine
