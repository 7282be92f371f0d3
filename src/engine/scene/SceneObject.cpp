/*
 * Edits the object tree while keeping each object's scene pointer, active-in-hierarchy flag and
 * change numbers in step with it. Code that links an object elsewhere sets the parent first,
 * passes the scene down, marks the versions and refreshes activation last, since the refresh reads
 * the new parent and scene. Owning references live in the lists of children and roots, so an
 * object being moved is held by a local reference meanwhile. Activation changes reach the scene
 * manager as one batch per refresh.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {
uint64_t componentCount = 0;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _transform(*this) {}

std::shared_ptr<SceneObject> SceneObject::Create(std::string name) {
    return std::shared_ptr<SceneObject>(new SceneObject(std::move(name)));
}

bool SceneObject::ShouldBeActive() const {
    if (!_activeSelf || _destroying) return false;
    // Reads the parent's cached flag instead of climbing to the top, so a parent's flag must be
    // settled before its children ask.
    if (_parent) return _parent->_activeInHierarchy;
    return _scene && _scene->IsActivated();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    if (!_scene) {
        // Outside a scene nothing runs; only the cached flags follow.
        if (_activeInHierarchy) MarkStructureChanged();
        _activeInHierarchy = false;
        return;
    }
    // The whole subtree's flags are settled before a hook of this batch runs, and the batch holds
    // owning references, so a component dropped by a hook is not freed midway.
    std::vector<Detail::ActivationChange> changes;
    bool wasActive = _activeInHierarchy;
    CollectActivation(changes);
    if (_activeInHierarchy != wasActive) MarkStructureChanged();
    _scene->GetManager().RunActivation(changes);
}

void SceneObject::MarkStructureChanged() {
    uint64_t version = Transform::NextVersion();
    for (SceneObject* object = this; object; object = object->_parent) {
        object->_structureVersion = version;
        object->_subtreeVersion = version;
    }
}

void SceneObject::CollectActivation(std::vector<Detail::ActivationChange>& changes) {
    bool active = ShouldBeActive();
    // Children derive from this flag, so an unchanged one ends the walk: a child switched off by
    // itself stays inactive when its parent wakes, and its branch is skipped.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    // Below the object that changed, each changed object's own numbers grow; the chain above is marked once.
    _structureVersion = _subtreeVersion = Transform::NextVersion();
    for (auto& component : _components) changes.push_back({component, active});
    for (auto& child : _children) child->CollectActivation(changes);
}

void SceneObject::SetScene(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetScene(scene);
}

void SceneObject::Detach() {
    if (_parent) {
        auto& siblings = _parent->_children;
        auto found =
            std::find_if(siblings.begin(), siblings.end(), [this](auto& child) { return child.get() == this; });
        std::shared_ptr<SceneObject> self = std::move(*found);
        siblings.erase(found);
        _parent->MarkStructureChanged();
        _parent = nullptr;
    } else if (_scene) {
        _scene->RemoveRoot(*this);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this)))
        throw InvalidOperationError("An object cannot become a child of itself or of its own descendant");
    // World values go through the parent chain, so they are read while the old one is still in
    // place. Scale is not carried over.
    glm::vec3 position = _transform.GetPosition();
    glm::quat rotation = _transform.GetRotation();
    Scene* scene = parent ? parent->_scene : _scene;
    std::shared_ptr<SceneObject> self = std::static_pointer_cast<SceneObject>(shared_from_this());
    Detach();
    if (parent) {
        parent->_children.push_back(self);
        _parent = parent;
    } else if (scene) {
        scene->_roots.push_back(self);
    }
    SetScene(scene);
    MarkStructureChanged();
    // The structure mark has to come first: MarkMoved returns at once for a transform already
    // dirty and unread, and then the new ancestors get their subtree number from that mark alone.
    _transform.MarkMoved();
    if (keepWorldPosition) {
        // Converted through the new parent: a world position of (12, 0, 0) under an unrotated,
        // unscaled parent at (10, 0, 0) is stored as (2, 0, 0).
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
    }
    RefreshActivation();
}

void SceneObject::SetAsLastSibling() {
    std::vector<std::shared_ptr<SceneObject>>* siblings = nullptr;
    if (_parent) {
        siblings = &_parent->_children;
    } else if (_scene) {
        siblings = &_scene->_roots;
    }
    if (!siblings) return;
    auto found =
        std::find_if(siblings->begin(), siblings->end(), [this](auto& sibling) { return sibling.get() == this; });
    if (found == siblings->end() || found + 1 == siblings->end()) return;
    std::rotate(found, found + 1, siblings->end());
    MarkStructureChanged();
}

void SceneObject::AddChild(std::shared_ptr<SceneObject> child) {
    if (!child || child->_parent || child->_scene)
        throw InvalidOperationError("Only an object that belongs to no scene can be adopted");
    // The top of a loose tree has neither parent nor scene and so passes the check above, yet it
    // may be this object's ancestor; adopting it would close a loop of owning references.
    if (child.get() == this || IsChildOf(*child))
        throw InvalidOperationError("An object cannot adopt its own ancestor");
    child->_parent = this;
    _children.push_back(child);
    child->SetScene(_scene);
    child->MarkStructureChanged();
    child->_transform.MarkMoved();
    child->RefreshActivation();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    // Takes one name per turn: "Panel/Bar" looks for Panel here, then for Bar under it. An empty
    // path gives this object itself. Of equal names the first child not destroyed is followed,
    // without trying the others later.
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& child : current->_children) {
            if (child->_name == name && !child->IsDestroyed()) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* parent = _parent; parent; parent = parent->_parent) {
        if (parent == &ancestor) return true;
    }
    return false;
}

Component& SceneObject::Attach(std::shared_ptr<Component> component, std::string_view typeName, int order,
                               std::vector<InjectRequest> injections) {
    if (IsDestroyed()) throw InvalidOperationError("A component cannot be added to a destroyed object");
    component->_object = this;
    component->_objectLife = weak_from_this();
    component->_typeName = typeName;
    component->_order = order;
    component->_pendingInjections = std::move(injections);
    component->_sequence = ++componentCount;
    _components.push_back(component);
    // Activation comes last because the component's fields have to be filled by then. On an
    // inactive object the component waits in the list until CollectActivation picks it up.
    if (_scene && _activeInHierarchy) _scene->GetManager().ActivateComponent(*component);
    return *component;
}

void SceneObject::Destroy() {
    if (IsDestroyed() || _destroyQueued) return;
    _destroyQueued = true;
    std::shared_ptr<SceneObject> self = std::static_pointer_cast<SceneObject>(shared_from_this());
    if (_scene) {
        _scene->GetManager().QueueDestroy(std::move(self));
    } else {
        // An object outside every scene never ran a hook: it just goes.
        MarkDestroyed();
    }
}

}  // namespace Engine
