#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

// A loaded scene: a name and its root objects. The scene manager owns scenes; a scene owns its roots. Objects of a
// scene that is not yet activated (a load held back) exist but are inactive. A container in the scene registers as
// its injector, and fills the `Inject` fields of every object made in it.
namespace Engine {

class SceneManager;
class Injector;

class Scene {
public:
    Scene(SceneManager& manager, std::string name) : _manager(manager), _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& GetName() const { return _name; }
    [[nodiscard]] SceneManager& GetManager() const { return _manager; }
    [[nodiscard]] bool IsActivated() const { return _activated; }
    [[nodiscard]] std::span<const std::shared_ptr<SceneObject>> GetRoots() const { return _roots; }

    // A new, active root object (or child of `parent`, which must be in this scene).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Puts an object that belongs to no scene at the top of this one; it activates when the scene is.
    SceneObject& AddRoot(std::shared_ptr<SceneObject> object);

    [[nodiscard]] Injector* GetInjector() const { return _injector; }
    void SetInjector(Injector* injector) { _injector = injector; }

    template <class T>
    void FindComponents(std::vector<T*>& result, bool includeInactive = false) const {
        for (auto& root : _roots) root->GetComponentsInChildren(result, includeInactive);
    }
    [[nodiscard]] SceneObject* FindObject(std::string_view path) const;

private:
    friend class SceneManager;
    friend class SceneObject;

    void Activate();
    void RemoveRoot(SceneObject& object);

    SceneManager& _manager;
    std::string _name;
    std::vector<std::shared_ptr<SceneObject>> _roots;
    Injector* _injector = nullptr;
    bool _activated = false;
};

}  // namespace Engine
