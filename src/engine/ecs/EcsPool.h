#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/TypeKey.h"
#include "engine/ecs/EcsPoolBase.h"

// The components of one type in a world, packed: the values sit in one array, parallel to the entities that have
// them, so `Get` is a few array reads and a loop touches memory in order. A component is a plain value record; a tag
// (an empty struct) stores no values at all.
//
// The world owns the pool, which lives until `EcsWorld::Destroy`. A reference returned by `Add`, `Ensure` or `Get`
// stays valid until the pool next gains or loses a component (removal moves the last value into the gap).
namespace Engine {

template <class T>
class EcsPool final : public EcsPoolBase {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>> && std::is_default_constructible_v<T> &&
                      std::is_move_assignable_v<T>,
                  "a component is a plain, default-constructible value");

public:
    explicit EcsPool(const EcsWorld& world) : EcsPoolBase(world, GetTypeName<T>()) {}

    // A default value for a live entity that has none yet; throws InvalidOperationError otherwise.
    T& Add(EcsEntity entity) {
        Append(entity, "Add");
        if constexpr (kIsTag) {
            return _tag;
        } else {
            return _values.emplace_back();
        }
    }

    // The entity's component, added first if it has none.
    T& Ensure(EcsEntity entity) {
        uint32_t position = 0;
        if (!TryFind(entity, position)) return Add(entity);
        return ValueAt(position);
    }

    // Throws MissingKeyError when the entity has none (or is dead).
    [[nodiscard]] T& Get(EcsEntity entity) {
        uint32_t position = 0;
        if (!TryFind(entity, position)) ThrowMissing(entity, "Get");
        return ValueAt(position);
    }

private:
    static constexpr bool kIsTag = std::is_empty_v<T>;

    T& ValueAt(uint32_t position) {
        if constexpr (kIsTag) {
            (void)position;
            return _tag;
        } else {
            return _values[position];
        }
    }

    void RemoveValueAt(uint32_t position) override {
        if constexpr (!kIsTag) {
            if (position + 1 != _values.size()) _values[position] = std::move(_values.back());
            _values.pop_back();
        }
    }

    void ClearValues() override {
        if constexpr (!kIsTag) _values.clear();
    }

    struct Nothing {};
    // A tag has no values: every entity shares the one empty record.
    [[no_unique_address]] std::conditional_t<kIsTag, T, Nothing> _tag;
    [[no_unique_address]] std::conditional_t<kIsTag, Nothing, std::vector<T>> _values;
};

}  // namespace Engine
