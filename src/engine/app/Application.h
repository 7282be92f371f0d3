#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/TypeKey.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

// The one object that owns a running game: scenes, time, tasks, tweens, storage, the random generator and the
// clock. What the game would keep in static variables (singletons, loaded settings, static events) lives here too,
// as "statics", so that a test can quit and start the application again in the same process.
//
// One frame runs, in this order: host input and UI clicks; callbacks posted from other threads; fixed steps; scene
// loads; pending starts; the containers' tickables; tasks; OnFrame; tweens, animators and particles; constraints;
// destruction; drawing. Quitting runs OnQuit, commits storage, destroys the suspended tasks, then the scenes (and
// with them the services), then the statics.
namespace Engine {

class DataFolder;
class Preferences;
class Tweens;

enum class FramePhase { Input, Tickables, Animation, Constraints, Drawing };

class Application {
public:
    struct Settings {
        std::filesystem::path contentFolder = "content";
        uint64_t seed = 1;
        std::shared_ptr<Clock> clock;  // the system clock when empty
    };

    explicit Application(Settings settings);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application; throws `InvalidOperationError` when there is none.
    [[nodiscard]] static Application& Get();
    [[nodiscard]] static Application* TryGet();

    // What it owns
    [[nodiscard]] Time& GetTime() { return _time; }
    [[nodiscard]] TaskScheduler& GetTasks() { return _tasks; }
    [[nodiscard]] SceneManager& GetScenes() { return _scenes; }
    [[nodiscard]] Random& GetRandom() { return _random; }
    [[nodiscard]] Clock& GetClock() { return *_clock; }
    [[nodiscard]] Tweens& GetTweens() { return *_tweens; }
    [[nodiscard]] const std::filesystem::path& GetContentFolder() const { return _contentFolder; }

    // Storage: the data folder (the player's own when none is named) and its preferences; absent in tests that need
    // none. Throws `StorageError`, or `DataFolderInUseError` when another copy of the game holds the folder.
    void OpenStorage(std::optional<std::filesystem::path> dataFolder = std::nullopt);
    [[nodiscard]] bool HasStorage() const { return _preferences != nullptr; }
    [[nodiscard]] DataFolder& GetDataFolder();
    [[nodiscard]] Preferences& GetPreferences();
    // A record file was written: the preferences are committed at the end of this frame too.
    void NotifyRecordWritten() { _recordWritten = true; }
    void CommitPreferences();

    // Statics, created on first use and destroyed last, newest first.
    template <class T>
    [[nodiscard]] T& GetStatic();
    template <class T>
    void ResetStatic();

    // The frame
    void RunFrame();
    int AddFrameCallback(FramePhase phase, std::function<void()> callback);
    void RemoveFrameCallback(int id);
    // Runs `callback` on the main thread at the start of the next frame; may be called from any thread.
    void Post(std::function<void()> callback);

    // Host callbacks
    void SetPaused(bool paused);
    [[nodiscard]] bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);
    [[nodiscard]] bool IsFocused() const { return _focused; }
    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return _quitRequested; }
    // Ends the application (the destructor does it too); nothing runs afterwards.
    void Quit();
    [[nodiscard]] bool HasQuit() const { return _quit; }

private:
    struct FrameCallback {
        int id;
        FramePhase phase;
        std::function<void()> callback;
    };
    struct StaticEntry {
        TypeKey key;
        std::shared_ptr<void> value;
    };

    void RunPhase(FramePhase phase);
    void RunPosted();

    std::filesystem::path _contentFolder;
    std::shared_ptr<Clock> _clock;
    double _startMonotonic;
    Time _time;
    Random _random;
    TaskScheduler _tasks;
    std::unique_ptr<Tweens> _tweens;
    std::unique_ptr<DataFolder> _dataFolder;
    std::unique_ptr<Preferences> _preferences;
    std::vector<StaticEntry> _statics;
    SceneManager _scenes;
    std::vector<FrameCallback> _frameCallbacks;
    int _lastCallbackId = 0;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    double _fixedTime = 0;
    double _lastCommit = 0;
    bool _recordWritten = false;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _quit = false;
};

template <class T>
T& Application::GetStatic() {
    for (auto& entry : _statics) {
        if (entry.key == GetTypeKey<T>()) return *static_cast<T*>(entry.value.get());
    }
    auto value = std::make_shared<T>();
    T& result = *value;
    _statics.push_back({GetTypeKey<T>(), std::move(value)});
    return result;
}

template <class T>
void Application::ResetStatic() {
    std::erase_if(_statics, [](auto& entry) { return entry.key == GetTypeKey<T>(); });
}

}  // namespace Engine
