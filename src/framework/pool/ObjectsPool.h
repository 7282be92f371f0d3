#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeKey.h"
#include "engine/scene/SceneObject.h"

// Copies of one template kept under one parent and reused, so that effects and flying rewards make no objects in
// play. A copy is free while its object is inactive (its own flag, whatever its parents are) and in use while active:
// `GetObject` hands out the first free one in creation order and activates it, `ReturnToPool` deactivates it again,
// and code that deactivates a copy by other means returns it just as well. An expandable pool makes another copy when
// none is free; a fixed one answers null. The pool never drops a copy: they live under the parent and go with it.
// A copy is made from the template (the engine copies templates, not live objects); its root must carry a `T`, which
// the pool hands out. Main thread only.
namespace Brennic {

template <class T>
class ObjectsPool {
public:
    // Makes `size` copies at once, each inactive under `parentObject`.
    ObjectsPool(std::shared_ptr<const Engine::Template> poolObjectTemplate, int size, Engine::SceneObject& parentObject,
                bool expandable = false);
    ObjectsPool(const ObjectsPool&) = delete;
    ObjectsPool& operator=(const ObjectsPool&) = delete;

    // The first free copy, activated unless told otherwise (an inactive one may then be handed out again); null when
    // none is free and the pool may not grow.
    [[nodiscard]] T* GetObject(bool autoActivate = true);
    // Deactivates one of this pool's copies that is active; anything else is left alone.
    void ReturnToPool(const T* object);
    void ReturnAllToPool();

    // The copies in creation order; a destroyed one stays in its place, as a reference that tests false.
    [[nodiscard]] int GetCount() const { return static_cast<int>(_objectsList.size()); }
    [[nodiscard]] Engine::Ref<T>& operator[](int index);
    [[nodiscard]] const Engine::Ref<T>& operator[](int index) const;

    // Null once the parent is destroyed.
    [[nodiscard]] Engine::SceneObject* GetParentObject() const { return _parentObject.TryGet(); }
    [[nodiscard]] bool IsExpandable() const { return _expandable; }

private:
    void CreateClone();
    void CheckIndex(int index) const;

    std::shared_ptr<const Engine::Template> _poolObjectTemplate;
    Engine::Ref<Engine::SceneObject> _parentObject;
    std::vector<Engine::Ref<T>> _objectsList;
    bool _expandable;
};

template <class T>
ObjectsPool<T>::ObjectsPool(std::shared_ptr<const Engine::Template> poolObjectTemplate, int size,
                            Engine::SceneObject& parentObject, bool expandable)
    : _poolObjectTemplate(std::move(poolObjectTemplate)), _parentObject(parentObject), _expandable(expandable) {
    if (!_poolObjectTemplate) throw Engine::InvalidOperationError("A pool needs a template to copy");
    if (size < 0) throw Engine::ArgumentOutOfRangeError(fmt::format("A pool cannot start with {} objects", size));
    _objectsList.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) CreateClone();
}

template <class T>
T* ObjectsPool<T>::GetObject(bool autoActivate) {
    while (true) {
        for (const Engine::Ref<T>& clone : _objectsList) {
            T* component = clone.TryGet();
            if (!component || component->GetObject().IsActiveSelf()) continue;
            if (autoActivate) component->GetObject().SetActive(true);
            return component;
        }
        if (!_expandable) return nullptr;
        CreateClone();
    }
}

template <class T>
void ObjectsPool<T>::ReturnToPool(const T* object) {
    if (!object) return;
    for (const Engine::Ref<T>& clone : _objectsList) {
        if (!(clone == object)) continue;
        if (T* component = clone.TryGet(); component && component->GetObject().IsActiveSelf())
            component->GetObject().SetActive(false);
        return;
    }
}

template <class T>
void ObjectsPool<T>::ReturnAllToPool() {
    for (size_t i = 0; i < _objectsList.size(); ++i) ReturnToPool(_objectsList[i].TryGet());
}

template <class T>
Engine::Ref<T>& ObjectsPool<T>::operator[](int index) {
    CheckIndex(index);
    return _objectsList[static_cast<size_t>(index)];
}

template <class T>
const Engine::Ref<T>& ObjectsPool<T>::operator[](int index) const {
    CheckIndex(index);
    return _objectsList[static_cast<size_t>(index)];
}

template <class T>
void ObjectsPool<T>::CreateClone() {
    Engine::SceneObject* parent = _parentObject.TryGet();
    if (!parent)
        throw Engine::InvalidOperationError(
            fmt::format("The pool of {} lost its parent and cannot make more", _poolObjectTemplate->GetPath()));
    Engine::SceneObject& clone = Engine::Instantiate(*_poolObjectTemplate, parent);
    T* component = clone.GetComponent<T>();
    if (!component) {
        clone.Destroy();
        throw Engine::InvalidOperationError(fmt::format("The pool's template {} has no {} on its root",
                                                        _poolObjectTemplate->GetPath(), Engine::GetTypeName<T>()));
    }
    clone.SetActive(false);
    _objectsList.emplace_back(component);
}

template <class T>
void ObjectsPool<T>::CheckIndex(int index) const {
    if (index < 0 || index >= GetCount())
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("The pool has {} objects; there is none at {}", GetCount(), index));
}

}  // namespace Brennic
