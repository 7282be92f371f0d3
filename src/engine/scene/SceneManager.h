#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

// Loads and unloads scenes and runs the hooks of their components. Loads are asynchronous: a requested scene is
// built in a later frame, reports 0.9 while its activation is held back, and activates (progress 1) once allowed.
// A single load unloads every other scene first, except the one that keeps objects across loads.
namespace Engine {

class Component;
class Injector;

enum class LoadSceneMode { Single, Additive };

class SceneLoad {
public:
    [[nodiscard]] const std::string& GetSceneName() const { return _name; }
    [[nodiscard]] float GetProgress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _done; }
    [[nodiscard]] bool GetAllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    // The error that ended the load, when it failed (the scene is then not loaded).
    [[nodiscard]] const std::string& GetError() const { return _error; }

private:
    friend class SceneManager;
    std::string _name;
    LoadSceneMode _mode = LoadSceneMode::Single;
    Scene* _scene = nullptr;
    uint64_t _requestedFrame = 0;
    float _progress = 0;
    bool _allowActivation = true;
    bool _done = false;
    std::string _error;
};

class SceneManager {
public:
    // Fills a new scene from its content; throws `ContentError` when it cannot.
    using SceneBuilder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void SetSceneBuilder(SceneBuilder builder) { _builder = std::move(builder); }

    // Scenes
    [[nodiscard]] std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, LoadSceneMode mode);
    // An empty scene, active at once.
    Scene& CreateScene(std::string name);
    void UnloadScene(Scene& scene);
    [[nodiscard]] Scene* GetActiveScene() const { return _activeScene; }
    [[nodiscard]] Scene* FindScene(std::string_view name) const;
    [[nodiscard]] std::vector<Scene*> GetScenes() const;
    // Moves a root object into the scene that no load unloads.
    void KeepAcrossLoads(SceneObject& object);
    template <class T>
    void FindComponents(std::vector<T*>& result, bool includeInactive = false) const {
        for (auto& scene : _scenes) scene->FindComponents(result, includeInactive);
    }

    // The injector of last resort for a scene without a container: the one that outlives scene loads.
    void SetRootInjector(Injector* injector) { _rootInjector = injector; }
    [[nodiscard]] Injector* GetRootInjector() const { return _rootInjector; }

    // Frame phases, in the order the application calls them. `BeginFrame` comes first, so that a load asked for in
    // any phase of a frame is built in a later one.
    void BeginFrame(uint64_t frame) { _frame = frame; }
    void RunLoads();
    void RunStarts();
    void RunFrame();
    void RunDestruction();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // Destroys every scene and object now, running their destruction hooks.
    void UnloadAll();

    [[nodiscard]] size_t GetObjectCount() const;

    // Used by scene objects and components.
    void RunActivation(std::vector<Detail::ActivationChange>& changes);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void QueueDestroy(std::shared_ptr<SceneObject> object);
    void QueueDestroy(std::shared_ptr<Component> component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

private:
    void BuildLoad(SceneLoad& load);
    void ActivateLoad(SceneLoad& load);
    void AddToFrameList(Component& component);
    // Execution order, then creation order.
    static bool RunsBefore(const std::shared_ptr<Component>& a, const std::shared_ptr<Component>& b);
    template <class F>
    void ForEachComponent(F&& function);

    SceneBuilder _builder;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _keptScene = nullptr;
    Injector* _rootInjector = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    uint64_t _frame = 0;
    // Components with their own OnFrame, by order and then creation. An entry stays until the next compaction after
    // its component stopped being active, so the list holds them; additions during the phase wait beside it.
    std::vector<std::shared_ptr<Component>> _frameList;
    std::vector<std::shared_ptr<Component>> _frameAdditions;
    bool _frameListUnsorted = false;
    bool _runningFrame = false;
    std::vector<std::shared_ptr<Component>> _starts;
    std::vector<std::shared_ptr<SceneObject>> _objectsToDestroy;
    std::vector<std::shared_ptr<Component>> _componentsToDestroy;
};

}  // namespace Engine
