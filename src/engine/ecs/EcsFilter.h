#pragma once

#include <array>
#include <cstdint>

#include "engine/ecs/EcsEntity.h"
#include "engine/ecs/EcsPoolBase.h"

// The entities of a world that have every included component and none of the excluded ones:
//
//     for (EcsEntity unit : world.Filter<Inc<Unit, Health>, Exc<Dead>>()) { ... }
//
// A filter is a cheap value that borrows the world's pools; it stays valid, and always current, until the world is
// destroyed. A loop walks the packed list of the smallest included pool forward, from the first entry to the last
// one it had when the loop began, and checks the other pools at each entry. The walked pool is locked for the loop,
// so removals leave holes rather than move entries (see `EcsPoolBase`). Inside a loop the body may therefore add and
// remove any components and create and delete entities, with this result:
// - no entity is visited twice;
// - an entity is visited only if it matches when the loop reaches it;
// - an entity that matched when the loop began and keeps matching is visited;
// - an entity created during the loop is not visited, nor is one that starts to match only by gaining a component of
//   the walked pool; whether one that gains another component is visited depends on which pool is walked.
// A loop left early by `break` or by an exception unlocks its pool all the same.
namespace Engine {

template <class... T>
struct Inc {};

template <class... T>
struct Exc {};

template <class TInclude, class TExclude = Exc<>>
class EcsFilter;

template <class... TInclude, class... TExclude>
class EcsFilter<Inc<TInclude...>, Exc<TExclude...>> {
    static_assert(sizeof...(TInclude) > 0, "a filter includes at least one component");

public:
    using IncludedPools = std::array<EcsPoolBase*, sizeof...(TInclude)>;
    using ExcludedPools = std::array<EcsPoolBase*, sizeof...(TExclude)>;

    // Made by `EcsWorld::Filter`.
    EcsFilter(IncludedPools included, ExcludedPools excluded) : _included(included), _excluded(excluded) {}

    class Sentinel {};

    // Holds the lock on the walked pool for as long as the loop runs.
    class Iterator {
    public:
        explicit Iterator(const EcsFilter& filter)
            : _included(filter._included), _excluded(filter._excluded), _pool(filter.GetSmallestPool()) {
            _pool->Lock();
            _end = static_cast<uint32_t>(_pool->_entities.size());
            SkipMismatches();
        }
        ~Iterator() { _pool->Unlock(); }
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;

        [[nodiscard]] EcsEntity operator*() const { return _pool->_entities[_position]; }
        Iterator& operator++() {
            ++_position;
            SkipMismatches();
            return *this;
        }
        [[nodiscard]] bool operator==(Sentinel) const { return _position >= _end; }

    private:
        // No pool changes within this loop, so each one's sparse index is read once, before it.
        void SkipMismatches() {
            const EcsEntity* entities = _pool->_entities.data();
            const auto included = GetSlots(_included);
            const auto excluded = GetSlots(_excluded);
            uint32_t position = _position;
            while (position < _end && !Matches(included, excluded, entities[position].index)) ++position;
            _position = position;
        }

        IncludedPools _included;
        ExcludedPools _excluded;
        EcsPoolBase* _pool;
        uint32_t _position = 0;
        uint32_t _end = 0;
    };

    [[nodiscard]] Iterator begin() const { return Iterator(*this); }
    [[nodiscard]] Sentinel end() const { return {}; }

    // Whether the entity is alive and matches (a dead handle's slot may hold another entity, so its generation counts).
    [[nodiscard]] bool Contains(EcsEntity entity) const {
        return _included[0]->Has(entity) && Matches(GetSlots(_included), GetSlots(_excluded), entity.index);
    }

private:
    template <size_t Count>
    using Slots = std::array<EcsPoolBase::SlotView, Count>;

    template <size_t Count>
    [[nodiscard]] static Slots<Count> GetSlots(const std::array<EcsPoolBase*, Count>& pools) {
        Slots<Count> slots;
        for (size_t i = 0; i < Count; ++i) slots[i] = pools[i]->GetSlots();
        return slots;
    }

    // A hole's slot is in no pool, so holes fail the first check.
    [[nodiscard]] static bool Matches(const Slots<sizeof...(TInclude)>& included,
                                      const Slots<sizeof...(TExclude)>& excluded, uint32_t slot) {
        for (const EcsPoolBase::SlotView& pool : included) {
            if (!pool.Has(slot)) return false;
        }
        for (const EcsPoolBase::SlotView& pool : excluded) {
            if (pool.Has(slot)) return false;
        }
        return true;
    }

    [[nodiscard]] EcsPoolBase* GetSmallestPool() const {
        EcsPoolBase* smallest = _included[0];
        for (EcsPoolBase* pool : _included) {
            if (pool->GetCount() < smallest->GetCount()) smallest = pool;
        }
        return smallest;
    }

    IncludedPools _included;
    ExcludedPools _excluded;
};

}  // namespace Engine
