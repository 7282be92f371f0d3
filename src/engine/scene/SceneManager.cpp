/*
 * Drives scenes and their components through a frame: loads are built and activated, components
 * are created, started, run and destroyed, and each hook goes through Guard. Activation feeds two
 * lists, one of components waiting for OnStarted and one of those that want OnFrame; deactivation
 * leaves their entries in place, and the phases skip or drop them later. Hooks may create, disable
 * or destroy anything while a phase runs, so the phases walk copies or lists set aside, and state
 * flags are set before the hook they belong to. Destruction is queued and carried out in its own
 * phase, except when a scene is unloaded.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"

namespace Engine {
namespace {

constexpr float HeldLoadProgress = 0.9f;
constexpr const char* KeptSceneName = "KeptAcrossLoads";

// Runs one hook; its exception is logged once and the frame goes on.
template <class F>
void Guard(Component& component, const char* hook, F&& function) {
    // Cancellation counts as a normal way for a hook to end and is not logged.
    try {
        function();
    } catch (const OperationCanceledError&) {
    } catch (const std::exception& error) {
        std::string objectName = "?";
        // GetObject throws once the object is gone; the name then stays "?" and the first error is
        // still logged.
        try {
            objectName = component.GetObject().GetName();
        } catch (...) {
        }
        Log::Error("{} of {} on '{}' failed: {}", hook, component.GetTypeName(), objectName, error.what());
    }
}

// Counts the object itself too: one with two childless children gives 3.
size_t CountObjects(const SceneObject& object) {
    size_t count = 1;
    for (auto& child : object.GetChildren()) count += CountObjects(*child);
    return count;
}

}  // namespace

bool SceneManager::RunsBefore(const std::shared_ptr<Component>& a, const std::shared_ptr<Component>& b) {
    // Lower order wins, so -10 runs before 0. The sequence breaks ties, which std::sort alone
    // would leave in no fixed order.
    if (a->_order != b->_order) return a->_order < b->_order;
    return a->_sequence < b->_sequence;
}

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() {
    UnloadAll();
}

// --- Scenes ----------------------------------------------------------------------------------------------------

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->_name = std::move(name);
    load->_mode = mode;
    // RunLoads passes over a load until the frame number exceeds this one. Asked for in frame 7, a
    // scene is built in frame 8 at the earliest and activated in frame 9.
    load->_requestedFrame = _frame;
    _loads.push_back(load);
    return load;
}

Scene& SceneManager::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
    Scene& scene = *_scenes.back();
    // A new scene takes the active role only when no other scene holds it.
    if (!_activeScene) _activeScene = &scene;
    scene.Activate();
    return scene;
}

void SceneManager::UnloadScene(Scene& scene) {
    // The copy keeps the loop valid while destruction hooks change the scene's own list of roots.
    auto roots = scene._roots;
    for (auto& root : roots) DestroyNow(*root);
    // Every pointer the manager and its loads hold to the scene is cleared before the erase below
    // frees it.
    if (_activeScene == &scene) _activeScene = nullptr;
    if (_keptScene == &scene) _keptScene = nullptr;
    for (auto& load : _loads) {
        if (load->_scene == &scene) load->_scene = nullptr;
    }
    std::erase_if(_scenes, [&](auto& owned) { return owned.get() == &scene; });
    // The first activated scene in list order takes over, but never the kept one; if there is
    // none, the active scene stays null.
    if (!_activeScene) {
        for (auto& owned : _scenes) {
            if (owned.get() != _keptScene && owned->IsActivated()) {
                _activeScene = owned.get();
                break;
            }
        }
    }
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (auto& scene : _scenes) {
        if (scene->GetName() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::GetScenes() const {
    std::vector<Scene*> scenes;
    for (auto& scene : _scenes) scenes.push_back(scene.get());
    return scenes;
}

void SceneManager::KeepAcrossLoads(SceneObject& object) {
    // Any object of a tree may be passed; the whole tree moves with its root.
    SceneObject* root = &object;
    while (root->GetParent()) root = root->GetParent();
    if (!_keptScene) {
        _scenes.push_back(std::make_unique<Scene>(*this, KeptSceneName));
        _keptScene = _scenes.back().get();
        _keptScene->Activate();
    }
    if (root->GetScene() == _keptScene) return;
    // Holds the root while it is in neither scene's list, since RemoveRoot lets go of the old
    // scene's pointer.
    std::shared_ptr<SceneObject> keep = std::static_pointer_cast<SceneObject>(root->shared_from_this());
    if (root->GetScene()) root->GetScene()->RemoveRoot(*root);
    _keptScene->_roots.push_back(keep);
    root->SetScene(_keptScene);
    // Comes last, so that activation is judged by the scene the tree now belongs to.
    root->RefreshActivation();
}

size_t SceneManager::GetObjectCount() const {
    size_t count = 0;
    for (auto& scene : _scenes) {
        for (auto& root : scene->GetRoots()) count += CountObjects(*root);
    }
    return count;
}

void SceneManager::RunLoads() {
    // Works on a copy, because the builder and the hooks run below may request further loads and
    // so grow the list.
    auto loads = _loads;
    for (auto& load : loads) {
        if (load->_done || load->_requestedFrame >= _frame) continue;
        if (!load->_scene) {
            BuildLoad(*load);
        } else if (load->_allowActivation) {
            ActivateLoad(*load);
        }
    }
    // A caller that kept its pointer can still read the result after the load leaves this list.
    std::erase_if(_loads, [](auto& load) { return load->_done; });
}

void SceneManager::BuildLoad(SceneLoad& load) {
    _scenes.push_back(std::make_unique<Scene>(*this, load._name));
    Scene& scene = *_scenes.back();
    load._scene = &scene;
    try {
        if (_builder) _builder(scene);
    } catch (const std::exception& error) {
        load._error = error.what();
        Log::Error("The scene '{}' cannot be loaded: {}", load._name, error.what());
        // Objects the builder made before it failed go with the scene. The load ends as done with
        // its progress still 0 and the error text set.
        UnloadScene(scene);
        load._scene = nullptr;
        load._done = true;
        return;
    }
    load._progress = HeldLoadProgress;
    // Activation comes in a later frame at the earliest, as a real load would take.
    load._requestedFrame = _frame;
}

void SceneManager::ActivateLoad(SceneLoad& load) {
    Scene* scene = load._scene;
    if (!scene) {
        load._done = true;
        return;
    }
    if (load._mode == LoadSceneMode::Single) {
        // Gathered first, because UnloadScene erases from the list being walked.
        std::vector<Scene*> others;
        for (auto& owned : _scenes) {
            if (owned.get() != scene && owned.get() != _keptScene) others.push_back(owned.get());
        }
        for (Scene* other : others) UnloadScene(*other);
        // Set after the old scenes are gone and before Activate, so the new scene's hooks already
        // see it as the active one.
        _activeScene = scene;
    } else if (!_activeScene) {
        _activeScene = scene;
    }
    scene->Activate();
    load._progress = 1;
    load._done = true;
}

// --- Components ------------------------------------------------------------------------------------------------

void SceneManager::RunActivation(std::vector<Detail::ActivationChange>& changes) {
    // Deactivations run as they are met, and activations wait to be sorted, so the batch's
    // OnDeactivated hooks come before its activations. Components of order 0, -10 and 5 then
    // activate as -10, 0, 5.
    std::vector<std::shared_ptr<Component>> activations;
    for (auto& change : changes) {
        if (change.active) {
            activations.push_back(change.component);
        } else {
            DeactivateComponent(*change.component);
        }
    }
    std::sort(activations.begin(), activations.end(), RunsBefore);
    for (auto& component : activations) ActivateComponent(*component);
}

void SceneManager::ActivateComponent(Component& component) {
    // Checked for each component, since the hook of an earlier one in the batch may have destroyed
    // it or switched its object off.
    if (component.IsDestroyed() || !component._object || !component._object->IsActiveInHierarchy()) return;
    if (!component._created) {
        // Set before any hook runs, so that a nested activation cannot create the component twice.
        component._created = true;
        if (!component._pendingInjections.empty()) {
            Scene* scene = component._object->GetScene();
            Injector* injector = scene && scene->GetInjector() ? scene->GetInjector() : _rootInjector;
            try {
                // Thrown inside the try, so that a missing container is logged in the same way as
                // a service that cannot be resolved.
                if (!injector) throw InvalidOperationError("no container is running to provide its services");
                injector->Resolve(component._pendingInjections, component._typeName);
                component._pendingInjections.clear();
            } catch (const std::exception& error) {
                Log::Error("{} on '{}' cannot be made: {}", component._typeName, component._object->GetName(),
                           error.what());
                return;
            }
        }
        Guard(component, "OnCreated", [&] { component.OnCreated(); });
        // OnCreated may have destroyed the component or deactivated its object.
        if (component.IsDestroyed() || !component._object->IsActiveInHierarchy()) return;
    }
    // Tested only after creation: a disabled component on an active object still gets OnCreated,
    // but not OnActivated.
    if (!component._enabled || component._activated) return;
    component._activated = true;
    Guard(component, "OnActivated", [&] { component.OnActivated(); });
    // A component that disables itself in OnActivated has already had its OnDeactivated by now,
    // and must not be listed.
    if (!component._activated) return;
    if (component._hasFrame) AddToFrameList(component);
    // The queued flag keeps a component switched off and on again before RunStarts from being
    // queued twice.
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        _starts.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
    }
}

void SceneManager::DeactivateComponent(Component& component) {
    if (!component._activated) return;
    // Cleared before the hook, so that a nested call returns above instead of running
    // OnDeactivated again.
    component._activated = false;
    Guard(component, "OnDeactivated", [&] { component.OnDeactivated(); });
}

void SceneManager::AddToFrameList(Component& component) {
    // The flag lasts as long as the entry, so switching off and on before the next compaction adds
    // no second one.
    if (component._inFrameList) return;
    component._inFrameList = true;
    auto shared = std::static_pointer_cast<Component>(component.shared_from_this());
    // While RunFrame walks the list, newcomers wait aside, so it does not grow and they get no
    // OnFrame until a later pass.
    if (_runningFrame) {
        _frameAdditions.push_back(std::move(shared));
    } else {
        _frameList.push_back(std::move(shared));
        _frameListUnsorted = true;
    }
}

void SceneManager::RunStarts() {
    // Starts queued by an OnStarted hook run in this same phase as a further batch; execution
    // order holds only within a batch.
    while (!_starts.empty()) {
        auto batch = std::move(_starts);
        _starts.clear();
        std::sort(batch.begin(), batch.end(), RunsBefore);
        for (auto& component : batch) {
            // Reset even when the start is skipped, so that a component switched off beforehand is
            // queued again on its next activation.
            component->_startQueued = false;
            if (component->IsDestroyed() || !component->_activated || component->_started) continue;
            // Set before the hook, so an OnStarted that throws is not tried again.
            component->_started = true;
            Guard(*component, "OnStarted", [&] { component->OnStarted(); });
        }
    }
}

void SceneManager::RunFrame() {
    if (_frameListUnsorted) {
        std::sort(_frameList.begin(), _frameList.end(), RunsBefore);
        _frameListUnsorted = false;
    }
    _runningFrame = true;
    for (size_t i = 0; i < _frameList.size(); ++i) {
        Component& component = *_frameList[i];
        // An earlier hook in this pass may have stopped or destroyed the component, and one not
        // yet started must wait for OnStarted.
        if (!component._activated || !component._started || !component._hasFrame || component.IsDestroyed()) continue;
        Guard(component, "OnFrame", [&] { component.OnFrame(); });
    }
    _runningFrame = false;
    // Also drops types without their own OnFrame: the base version has just cleared their flag.
    // Clearing the list flag lets a stopped component be added again later.
    std::erase_if(_frameList, [](auto& component) {
        bool keep = component->_activated && component->_hasFrame && !component->IsDestroyed();
        if (!keep) component->_inFrameList = false;
        return !keep;
    });
    if (!_frameAdditions.empty()) {
        for (auto& component : _frameAdditions) _frameList.push_back(std::move(component));
        _frameAdditions.clear();
        _frameListUnsorted = true;
    }
}

// --- Destruction -----------------------------------------------------------------------------------------------

void SceneManager::QueueDestroy(std::shared_ptr<SceneObject> object) {
    _objectsToDestroy.push_back(std::move(object));
}

void SceneManager::QueueDestroy(std::shared_ptr<Component> component) {
    _componentsToDestroy.push_back(std::move(component));
}

void SceneManager::RunDestruction() {
    // A destruction hook may destroy more; those go in this frame too.
    while (!_objectsToDestroy.empty() || !_componentsToDestroy.empty()) {
        // Taking the queue over leaves an empty one for hooks to add to. Objects go first; their
        // components are then already marked, and any that were queued as well are skipped.
        auto objects = std::move(_objectsToDestroy);
        _objectsToDestroy.clear();
        for (auto& object : objects) DestroyNow(*object);
        auto components = std::move(_componentsToDestroy);
        _componentsToDestroy.clear();
        for (auto& component : components) DestroyNow(*component);
    }
}

namespace {
void MarkTreeDestroying(SceneObject& object, std::vector<std::shared_ptr<SceneObject>>& tree) {
    // Only collects, parents before children; the caller sets the flags. The shared pointers keep
    // each member alive until destruction ends.
    tree.push_back(std::static_pointer_cast<SceneObject>(object.shared_from_this()));
    for (auto& child : object.GetChildren()) MarkTreeDestroying(*child, tree);
}
}  // namespace

void SceneManager::DestroyNow(SceneObject& object) {
    if (object.IsDestroyed() || object._destroying) return;
    std::vector<std::shared_ptr<SceneObject>> tree;
    MarkTreeDestroying(object, tree);
    // The whole tree is flagged before any hook runs, so a hook that calls DestroyNow on one of
    // its objects returns at the check above.
    for (auto& member : tree) member->_destroying = true;
    object.RefreshActivation();
    for (auto& member : tree) {
        auto components = member->_components;
        for (auto& component : components) {
            if (component->IsDestroyed()) continue;
            // A component that never reached creation gets no OnDestroyed.
            if (component->_created) Guard(*component, "OnDestroyed", [&] { component->OnDestroyed(); });
            component->MarkDestroyed();
        }
    }
    // Objects are marked only after the last component hook, because GetObject throws for a
    // destroyed object and OnDestroyed may still need it.
    for (auto& member : tree) member->MarkDestroyed();
    // Done while the object still has its parent and scene, which are cleared below.
    object.Detach();
    // Let go of the parts, so that nothing but tasks and handlers that still hold a part keeps its memory.
    for (auto& member : tree) {
        member->_components.clear();
        member->_children.clear();
        member->_parent = nullptr;
        member->_scene = nullptr;
    }
}

void SceneManager::DestroyNow(Component& component) {
    if (component.IsDestroyed()) return;
    // Keeps the component alive when its object's list lets go of it below.
    std::shared_ptr<Component> keep = std::static_pointer_cast<Component>(component.shared_from_this());
    DeactivateComponent(component);
    if (component._created) Guard(component, "OnDestroyed", [&] { component.OnDestroyed(); });
    component.MarkDestroyed();
    // The object pointer is a raw one, so the weak pointer tells whether it may still be followed.
    if (component._object && !component._objectLife.expired()) {
        std::erase_if(component._object->_components, [&](auto& owned) { return owned.get() == &component; });
    }
}

// --- Host ------------------------------------------------------------------------------------------------------

template <class F>
void SceneManager::ForEachComponent(F&& function) {
    // Components are collected with shared ownership before the first call, as hooks may change
    // the trees. The stack takes the last root first, so the calls do not follow execution order.
    std::vector<std::shared_ptr<Component>> components;
    std::vector<SceneObject*> stack;
    for (auto& scene : _scenes) {
        for (auto& root : scene->GetRoots()) stack.push_back(root.get());
    }
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        for (auto& component : object->GetAllComponents()) components.push_back(component);
        for (auto& child : object->GetChildren()) stack.push_back(child.get());
    }
    for (auto& component : components) {
        // Inactive components are called too, provided they were created and no earlier call
        // destroyed them.
        if (component->_created && !component->IsDestroyed()) function(*component);
    }
}

void SceneManager::BroadcastPause(bool paused) {
    ForEachComponent([&](Component& component) { Guard(component, "OnPaused", [&] { component.OnPaused(paused); }); });
}

void SceneManager::BroadcastFocus(bool focused) {
    ForEachComponent(
        [&](Component& component) { Guard(component, "OnFocusChanged", [&] { component.OnFocusChanged(focused); }); });
}

void SceneManager::BroadcastQuit() {
    ForEachComponent([&](Component& component) { Guard(component, "OnQuit", [&] { component.OnQuit(); }); });
}

void SceneManager::UnloadAll() {
    // What is already queued is destroyed first, while its scenes still exist.
    RunDestruction();
    while (!_scenes.empty()) UnloadScene(*_scenes.back());
    // Emptied after the scenes, because destruction hooks may still have added entries.
    _loads.clear();
    _starts.clear();
    _frameList.clear();
    _frameAdditions.clear();
}

}  // namespace Engine
