/*
 * Adds and removes entities in the packed list while keeping the sparse index and the typed pool's
 * values in step with it. Without a lock, removal swaps the last entry into the gap at once; under
 * a lock it leaves a hole, and the last Unlock hands the holes to CloseHoles. The caller of Append
 * must add the value right after it, or positions and values drift apart.
 */
#include "engine/ecs/EcsPoolBase.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/ecs/EcsWorld.h"

namespace Engine {

void EcsPoolBase::Del(EcsEntity entity) {
    uint32_t position = 0;
    if (!TryFind(entity, position)) return;
    if (IsLocked()) {
        // The value stays where it is until CloseHoles, so positions still match. Added again
        // during the loop, the entity gets a new place at the end.
        _sparse[entity.index] = kMissing;
        _entities[position] = EcsEntity{kHoleSlot, 0};
        _holes.push_back(position);
    } else {
        RemoveAt(position);
    }
}

void EcsPoolBase::Clear() {
    for (EcsEntity& entity : _entities) {
        // Already in _holes; listed twice, one position would make CloseHoles drop two entries.
        if (entity.index == kHoleSlot) continue;
        _sparse[entity.index] = kMissing;
        if (IsLocked()) {
            _holes.push_back(static_cast<uint32_t>(&entity - _entities.data()));
            entity = EcsEntity{kHoleSlot, 0};
        }
    }
    if (IsLocked()) return;
    _entities.clear();
    ClearValues();
}

void EcsPoolBase::Append(EcsEntity entity, std::string_view operation) {
    if (!_world.IsAlive(entity)) {
        throw InvalidOperationError(fmt::format("EcsPool<{}>::{}: entity {}:{} is not alive", _componentName, operation,
                                                entity.index, entity.generation));
    }
    if (Has(entity)) {
        throw InvalidOperationError(fmt::format("EcsPool<{}>::{}: entity {}:{} has one already", _componentName,
                                                operation, entity.index, entity.generation));
    }
    // Index 7 against a size of 3 grows the index to 8, with slots 3 to 6 missing.
    if (entity.index >= _sparse.size()) _sparse.resize(entity.index + 1, kMissing);
    _sparse[entity.index] = static_cast<uint32_t>(_entities.size());
    _entities.push_back(entity);
}

void EcsPoolBase::ThrowMissing(EcsEntity entity, std::string_view operation) const {
    throw MissingKeyError(fmt::format("EcsPool<{}>::{}: entity {}:{} has none", _componentName, operation, entity.index,
                                      entity.generation));
}

void EcsPoolBase::Unlock() {
    if (--_locks == 0 && !_holes.empty()) CloseHoles();
}

void EcsPoolBase::RemoveAt(uint32_t position) {
    // Unlocked, so there are no holes. The order of the two writes is right when `position` is the last.
    const EcsEntity last = _entities.back();
    _sparse[last.index] = position;
    _sparse[_entities[position].index] = kMissing;
    _entities[position] = last;
    _entities.pop_back();
    RemoveValueAt(position);
}

void EcsPoolBase::CloseHoles() {
    // Descending, so that the last entry is a hole only when it is the one being closed.
    std::sort(_holes.begin(), _holes.end(), std::greater<>());
    // With [A, hole, C, hole], closing 3 just drops the end, then closing 1 moves C there: [A, C].
    for (uint32_t hole : _holes) {
        const EcsEntity last = _entities.back();
        if (last.index != kHoleSlot) _sparse[last.index] = hole;
        _entities[hole] = last;
        _entities.pop_back();
        RemoveValueAt(hole);
    }
    _holes.clear();
}

}  // namespace Engine
