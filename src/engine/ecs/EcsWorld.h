#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeKey.h"
#include "engine/ecs/EcsEntity.h"
#include "engine/ecs/EcsFilter.h"
#include "engine/ecs/EcsPool.h"
#include "engine/ecs/EcsPoolBase.h"

// The entities of one level and their components. The world owns every pool, made on first request, and hands out
// references to them and filters over them, which stay valid until `Destroy`. Entities are handles (`EcsEntity`);
// deleting one removes its components and kills every copy of its handle. Slots are reused last freed, first.
//
// `Destroy` (or the destructor) frees everything; after it the world answers `IsAlive` with false and refuses the
// rest. Systems that use the world are destroyed first (see `EcsSystems`). A world belongs to one thread.
namespace Engine {

class EcsWorld {
public:
    EcsWorld() = default;
    ~EcsWorld() = default;
    EcsWorld(const EcsWorld&) = delete;
    EcsWorld& operator=(const EcsWorld&) = delete;

    // Entities
    [[nodiscard]] EcsEntity NewEntity();
    // Removes all its components. Does nothing for a dead handle, so that two blows may kill the same unit.
    void DelEntity(EcsEntity entity);
    [[nodiscard]] bool IsAlive(EcsEntity entity) const {
        return entity.index < _slots.size() && _slots[entity.index].isAlive &&
               _slots[entity.index].generation == entity.generation;
    }
    [[nodiscard]] size_t GetEntityCount() const { return _entityCount; }

    // Components
    template <class T>
    [[nodiscard]] EcsPool<T>& GetPool() {
        const TypeKey key = GetTypeKey<T>();
        if (const auto found = _poolsByType.find(key); found != _poolsByType.end()) {
            return static_cast<EcsPool<T>&>(*found->second);
        }
        RequireNotDestroyed("GetPool");
        auto pool = std::make_unique<EcsPool<T>>(*this);
        EcsPool<T>& result = *pool;
        AddPool(key, std::move(pool));
        return result;
    }

    // E.g. `Filter<Inc<Unit, Health>, Exc<Dead>>()`. Makes the pools it names.
    template <class TInclude, class TExclude = Exc<>>
    [[nodiscard]] EcsFilter<TInclude, TExclude> Filter() {
        return EcsFilter<TInclude, TExclude>(GetPools(TInclude{}), GetPools(TExclude{}));
    }

    // Throws InvalidOperationError while a filter loop runs.
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return _isDestroyed; }

private:
    struct Slot {
        uint32_t generation = 0;
        bool isAlive = false;
    };

    template <template <class...> class TList, class... T>
    std::array<EcsPoolBase*, sizeof...(T)> GetPools(TList<T...>) {
        return {&GetPool<T>()...};
    }

    void AddPool(TypeKey key, std::unique_ptr<EcsPoolBase> pool);
    void RequireNotDestroyed(std::string_view operation) const;

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    size_t _entityCount = 0;
    std::vector<std::unique_ptr<EcsPoolBase>> _pools;  // in order of creation
    std::unordered_map<TypeKey, EcsPoolBase*> _poolsByType;
    bool _isDestroyed = false;
};

}  // namespace Engine
