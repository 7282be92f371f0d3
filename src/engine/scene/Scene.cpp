#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

Scene::~Scene() {
    // The manager destroys the roots with their hooks before it lets a scene go; what is left only needs freeing.
    for (auto& root : _roots) root->SetScene(nullptr);
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = SceneObject::Create(std::move(name));
    if (parent) {
        if (parent->GetScene() != this) throw InvalidOperationError("The parent belongs to another scene");
        parent->AddChild(object);
        return *object;
    }
    return AddRoot(std::move(object));
}

SceneObject& Scene::AddRoot(std::shared_ptr<SceneObject> object) {
    if (!object || object->GetParent() || object->GetScene())
        throw InvalidOperationError("Only an object that belongs to no scene can be added to one");
    SceneObject& added = *object;
    _roots.push_back(std::move(object));
    added.SetScene(this);
    added.GetTransform().MarkMoved();
    added.RefreshActivation();
    return added;
}

void Scene::RemoveRoot(SceneObject& object) {
    auto found = std::find_if(_roots.begin(), _roots.end(), [&](auto& root) { return root.get() == &object; });
    if (found == _roots.end()) return;
    std::shared_ptr<SceneObject> keep = std::move(*found);
    _roots.erase(found);
}

SceneObject* Scene::FindObject(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    for (auto& root : _roots) {
        if (root->GetName() != name || root->IsDestroyed()) continue;
        return slash == std::string_view::npos ? root.get() : root->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

void Scene::Activate() {
    if (_activated) return;
    _activated = true;
    // One batch for the whole scene, so that execution order holds across its roots: its container comes first.
    std::vector<Detail::ActivationChange> changes;
    auto roots = _roots;
    for (auto& root : roots) root->CollectActivation(changes);
    _manager.RunActivation(changes);
}

}  // namespace Engine
