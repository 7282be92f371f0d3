#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/ecs/EcsEntity.h"

// What every component pool shares, whatever its component: the packed list of the entities that have one and the
// sparse index from an entity's slot to its place in that list. Filters and the world work on this part alone.
//
// Removing a component normally moves the last entry into its place. While a filter loop walks the pool (the pool
// is locked), removing leaves a hole instead, so that the loop's positions stay put, and the holes are closed when
// the last loop over the pool ends. Adding always appends. `EcsPool<T>` is the typed pool; the world owns all pools.
namespace Engine {

class EcsWorld;

template <class TInclude, class TExclude>
class EcsFilter;

class EcsPoolBase {
public:
    virtual ~EcsPoolBase() = default;
    EcsPoolBase(const EcsPoolBase&) = delete;
    EcsPoolBase& operator=(const EcsPoolBase&) = delete;

    // False for a dead handle, even when its slot's new entity has the component.
    [[nodiscard]] bool Has(EcsEntity entity) const {
        uint32_t position = 0;
        return TryFind(entity, position);
    }

    // Does nothing when the entity has no such component.
    void Del(EcsEntity entity);
    // Removes the component from every entity.
    void Clear();

    // The number of entities that have the component.
    [[nodiscard]] size_t GetCount() const { return _entities.size() - _holes.size(); }
    [[nodiscard]] std::string_view GetComponentName() const { return _componentName; }
    // True while a filter loop walks this pool.
    [[nodiscard]] bool IsLocked() const { return _locks > 0; }

protected:
    EcsPoolBase(const EcsWorld& world, std::string_view componentName) : _world(world), _componentName(componentName) {}

    [[nodiscard]] bool TryFind(EcsEntity entity, uint32_t& position) const {
        if (!HasSlot(entity.index)) return false;
        position = _sparse[entity.index];
        return _entities[position].generation == entity.generation;
    }

    // Appends the entity; the caller then appends its value. Throws for a dead entity or one that has the component.
    void Append(EcsEntity entity, std::string_view operation);
    [[noreturn]] void ThrowMissing(EcsEntity entity, std::string_view operation) const;

    // The typed pool's part of removal: move the last value into `position` and drop the last.
    virtual void RemoveValueAt(uint32_t position) = 0;
    virtual void ClearValues() = 0;

private:
    template <class TInclude, class TExclude>
    friend class EcsFilter;

    static constexpr uint32_t kMissing = std::numeric_limits<uint32_t>::max();
    // The slot written into a hole. No pool has it, so a filter skips holes without looking for them.
    static constexpr uint32_t kHoleSlot = std::numeric_limits<uint32_t>::max();

    [[nodiscard]] bool HasSlot(uint32_t slot) const { return GetSlots().Has(slot); }

    // The sparse index as it is now, for a filter to test slots without going through the pool each time. Valid
    // until the pool next gains a component.
    struct SlotView {
        const uint32_t* positions;
        size_t size;

        [[nodiscard]] bool Has(uint32_t slot) const { return slot < size && positions[slot] != kMissing; }
    };
    [[nodiscard]] SlotView GetSlots() const { return {_sparse.data(), _sparse.size()}; }

    void Lock() { ++_locks; }
    void Unlock();
    void RemoveAt(uint32_t position);
    void CloseHoles();

    std::vector<EcsEntity> _entities;  // packed, parallel to the typed pool's values
    std::vector<uint32_t> _sparse;     // entity slot -> position in _entities, or kMissing
    std::vector<uint32_t> _holes;      // positions emptied while locked
    const EcsWorld& _world;
    std::string_view _componentName;
    int _locks = 0;
};

}  // namespace Engine
