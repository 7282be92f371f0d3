#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Transform.h"

// A thing in a scene: a name, an active flag, a layer, a transform, children and components. A scene owns its root
// objects, an object owns its children and components. An object made by `Create` belongs to no scene and is inactive
// until it is put into one: that is how templates are built, filled and injected before anything runs.
// `Destroy` takes effect at the end of the frame, so an object may destroy itself from inside its own hooks.
namespace Engine {

class Scene;

namespace Detail {
// A component whose object became active or inactive; the scene manager runs the hooks of a batch of them.
struct ActivationChange {
    std::shared_ptr<Component> component;
    bool active;
};
}  // namespace Detail

class SceneObject final : public Object {
public:
    [[nodiscard]] static std::shared_ptr<SceneObject> Create(std::string name);

    [[nodiscard]] const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    [[nodiscard]] Transform& GetTransform() { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const { return _transform; }

    // Activation
    [[nodiscard]] bool IsActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy
    [[nodiscard]] SceneObject* GetParent() const { return _parent; }
    [[nodiscard]] Scene* GetScene() const { return _scene; }
    [[nodiscard]] std::span<const std::shared_ptr<SceneObject>> GetChildren() const { return _children; }
    // Moves the object under `parent` (null: to the top of its scene), keeping its world position when asked.
    void SetParent(SceneObject* parent, bool keepWorldPosition = false);
    // Moves the object after its siblings, so that what draws in hierarchy order draws it over them.
    void SetAsLastSibling();
    // Adopts an object that belongs to no scene, as the last child.
    void AddChild(std::shared_ptr<SceneObject> child);
    // The descendant at a path of child names, such as "Panel/Bar"; null when there is none.
    [[nodiscard]] SceneObject* FindChild(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const SceneObject& ancestor) const;

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& result) const;
    // This object and its descendants, depth first; inactive ones only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& result, bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;
    [[nodiscard]] std::span<const std::shared_ptr<Component>> GetAllComponents() const { return _components; }

    // Change numbers of the subtree, this object included, that grow with every change and never repeat: the
    // structure version when an object in it activates or deactivates, joins, leaves or changes its order; the
    // subtree version also when a transform in it moves. Followers of a whole branch (a canvas) compare them
    // instead of walking the branch.
    [[nodiscard]] uint64_t GetStructureVersion() const { return _structureVersion; }
    [[nodiscard]] uint64_t GetSubtreeVersion() const {
        Transform::NoteVersionRead();
        return _subtreeVersion;
    }

    // Destroys the object and everything under it at the end of the frame.
    void Destroy();
    [[nodiscard]] bool IsDestroyQueued() const { return _destroyQueued; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class Transform;

    explicit SceneObject(std::string name);
    Component& Attach(std::shared_ptr<Component> component, std::string_view typeName, int order,
                      std::vector<InjectRequest> injections);
    [[nodiscard]] bool ShouldBeActive() const;
    // Brings the cached activation of this subtree up to date and runs the hooks that follow.
    void RefreshActivation();
    void CollectActivation(std::vector<Detail::ActivationChange>& changes);
    void SetScene(Scene* scene);
    void Detach();
    // A new structure version for this object and its ancestors.
    void MarkStructureChanged();

    std::string _name;
    Transform _transform;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyQueued = false;
    bool _destroying = false;
    uint64_t _structureVersion = 0;
    uint64_t _subtreeVersion = 0;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "Only components can be added to a scene object");
    std::shared_ptr<T> component;
    std::vector<InjectRequest> injections;
    {
        InjectionCollector collector;
        component = std::make_shared<T>(std::forward<Args>(args)...);
        injections = collector.TakeRequests();
    }
    Attach(component, Engine::GetTypeName<T>(), Detail::ExecutionOrderOf<T>(), std::move(injections));
    return *component;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& component : _components) {
        if (component->IsDestroyed()) continue;
        if (auto* match = ComponentCast<T>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& result) const {
    for (auto& component : _components) {
        if (component->IsDestroyed()) continue;
        if (auto* match = ComponentCast<T>(component.get())) result.push_back(match);
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& result, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents(result);
    for (auto& child : _children) child->GetComponentsInChildren(result, includeInactive);
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace Engine
