#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

// Answers "the T of this object" from memory after the first time, so that services keep no references to the
// components of scene objects. The first lookup of an object looks on the object itself (not its children or
// parents); finding a T stores it under the object, finding none stores nothing. An entry stays until `Del` or
// `Clear`, even when its object or component is destroyed meanwhile: the answer is then a `Ref` that tests false.
// Objects are keys by identity and are not kept alive; an entry whose object's memory is gone is never mistaken for
// a newer object at the same address. `T` may be an interface that components implement. A component deriving from
// `CachedComponent<T>` leaves the table that cached it when it is destroyed. Main thread only.
namespace Utilities {

template <class T>
class ComponentTable final : public Engine::Object {
public:
    ComponentTable() = default;

    // False, with `result` empty, for a null object and for one without a T.
    bool TryGet(const Engine::SceneObject* object, Engine::Ref<T>& result);
    [[nodiscard]] Engine::Ref<T> Get(const Engine::SceneObject* object) {
        Engine::Ref<T> result;
        TryGet(object, result);
        return result;
    }
    [[nodiscard]] bool Has(const Engine::SceneObject* object) {
        Engine::Ref<T> result;
        return TryGet(object, result);
    }

    // Does nothing for a null object or one without an entry.
    void Del(const Engine::SceneObject* object);
    void Clear() { _components.clear(); }

private:
    struct Entry {
        std::weak_ptr<const Engine::Object> object;
        Engine::Ref<T> component;
    };

    // Lookup only, never iterated.
    std::unordered_map<const Engine::SceneObject*, Entry> _components;
};

template <class T>
bool ComponentTable<T>::TryGet(const Engine::SceneObject* object, Engine::Ref<T>& result) {
    result = {};
    if (!object) return false;
    if (auto found = _components.find(object); found != _components.end()) {
        if (!found->second.object.expired()) {
            result = found->second.component;
            return true;
        }
        // The object that owned this entry is gone and its address now belongs to another.
        _components.erase(found);
    }
    T* component = object->GetComponent<T>();
    if (!component) return false;
    result = Engine::Ref<T>(component);
    _components[object] = Entry{object->weak_from_this(), result};
    if constexpr (requires { component->CachedBy(*this); }) {
        if (!weak_from_this().expired()) component->CachedBy(*this);
    }
    return true;
}

template <class T>
void ComponentTable<T>::Del(const Engine::SceneObject* object) {
    if (object) _components.erase(object);
}

}  // namespace Utilities
