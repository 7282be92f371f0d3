#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

// `dynamic_cast` for components, remembered. A component's dynamic type fixes where in it each of its bases lies, or
// that a type is not one of them, so the answer for one (dynamic type, wanted type) pair holds for every component of
// that type: the first cast asks `dynamic_cast`, later ones find the offset in a small table of their own thread.
// Lookups that walk many components every frame (the canvas, `GetComponent`) then cost a hash probe, not a walk of
// the type's bases with a comparison of names at each step.
namespace Engine {

namespace Detail {

class ComponentCastTable {
public:
    static constexpr std::ptrdiff_t NotCastable = PTRDIFF_MIN;

    // The offset from the component to the wanted type within it, or `NotCastable`; false when not yet known.
    [[nodiscard]] bool TryFind(const std::type_info* type, std::ptrdiff_t& offset) const {
        if (_slots.empty()) return false;
        size_t mask = _slots.size() - 1;
        for (size_t slot = Hash(type) & mask;; slot = (slot + 1) & mask) {
            const Slot& entry = _slots[slot];
            if (entry.type == type) {
                offset = entry.offset;
                return true;
            }
            if (!entry.type) return false;
        }
    }

    void Add(const std::type_info* type, std::ptrdiff_t offset) {
        // Kept at most half full, so that a probe ends soon at an empty slot.
        if ((_count + 1) * 2 > _slots.size()) Grow();
        Insert(type, offset);
        ++_count;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

    [[nodiscard]] static size_t Hash(const std::type_info* type) {
        auto bits = reinterpret_cast<uintptr_t>(type);
        return static_cast<size_t>((bits >> 4) * 0x9e3779b97f4a7c15ull >> 20);
    }
    void Insert(const std::type_info* type, std::ptrdiff_t offset) {
        size_t mask = _slots.size() - 1;
        size_t slot = Hash(type) & mask;
        while (_slots[slot].type) slot = (slot + 1) & mask;
        _slots[slot] = {type, offset};
    }
    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 32 : old.size() * 2, Slot{});
        for (const Slot& entry : old) {
            if (entry.type) Insert(entry.type, entry.offset);
        }
    }

    std::vector<Slot> _slots;
    size_t _count = 0;
};

template <class T>
ComponentCastTable& CastTableFor() {
    thread_local ComponentCastTable table;
    return table;
}

}  // namespace Detail

// As `dynamic_cast<T*>(component)`, for any `T` (a component type, an interface, const or not).
template <class T, class C>
    requires std::is_base_of_v<Component, std::remove_const_t<C>>
[[nodiscard]] T* ComponentCast(C* component) {
    if (!component) return nullptr;
    using Wanted = std::remove_const_t<T>;
    auto* mutableComponent = const_cast<std::remove_const_t<C>*>(component);
    const std::type_info* type = &typeid(*mutableComponent);
    Detail::ComponentCastTable& table = Detail::CastTableFor<Wanted>();
    std::ptrdiff_t offset = 0;
    if (!table.TryFind(type, offset)) {
        auto* cast = dynamic_cast<Wanted*>(mutableComponent);
        offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(mutableComponent)
                      : Detail::ComponentCastTable::NotCastable;
        table.Add(type, offset);
    }
    if (offset == Detail::ComponentCastTable::NotCastable) return nullptr;
    return reinterpret_cast<Wanted*>(reinterpret_cast<char*>(mutableComponent) + offset);
}

}  // namespace Engine
