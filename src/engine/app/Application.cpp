/*
 * Drives one game from construction to Quit and holds the process's single current instance.
 * RunFrame reads the clock once, then hands control to scenes, tasks, tweens and the registered
 * frame callbacks in a fixed order. Only the queue filled by Post is guarded by a lock; the other
 * members are used without one. Storage is optional, and a commit without it merely resets its
 * bookkeeping. After Quit, RunFrame throws.
 */
#include "engine/app/Application.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {
Application* current = nullptr;
// Fixed steps a frame may run at most, so that a slow frame cannot make the next one slower.
constexpr int MaxFixedStepsPerFrame = 8;
constexpr double CommitInterval = 1.0;
}  // namespace

// The members are built in their declared order: the clock before the start time read from it, and
// _time before the scheduler that is given it.
Application::Application(Settings settings)
    : _contentFolder(std::move(settings.contentFolder)),
      _clock(settings.clock ? std::move(settings.clock) : std::make_shared<SystemClock>()),
      _startMonotonic(_clock->GetMonotonicSeconds()),
      _random(settings.seed),
      _tasks(_time),
      _tweens(std::make_unique<Tweens>()) {
    // A throw here skips the destructor, so the application already running keeps its place in
    // current.
    if (current) throw InvalidOperationError("Only one application can run at a time");
    current = this;
    TaskScheduler::SetCurrent(&_tasks);
}

Application::~Application() {
    Quit();
    if (current == this) current = nullptr;
}

Application& Application::Get() {
    if (!current) throw InvalidOperationError("No application is running");
    return *current;
}

Application* Application::TryGet() {
    return current;
}

// --- Storage ---------------------------------------------------------------------------------------------------

void Application::OpenStorage(std::optional<std::filesystem::path> dataFolder) {
    // The preferences were made from the old folder, so they go before it is replaced. If Open
    // throws, HasStorage then reports false.
    _preferences.reset();
    _dataFolder = std::make_unique<DataFolder>(DataFolder::Open(std::move(dataFolder)));
    _preferences = std::make_unique<Preferences>(*_dataFolder);
}

DataFolder& Application::GetDataFolder() {
    if (!_dataFolder) throw InvalidOperationError("The data folder is not open");
    return *_dataFolder;
}

Preferences& Application::GetPreferences() {
    if (!_preferences) throw InvalidOperationError("The preferences are not open");
    return *_preferences;
}

// The timer and the record flag are reset even when nothing was dirty. Were Save to throw, both
// would stay as they are, and the next frame to reach the check would try again.
void Application::CommitPreferences() {
    if (_preferences && _preferences->IsDirty()) _preferences->Save();
    _lastCommit = _time.GetRealtime();
    _recordWritten = false;
}

// --- The frame -------------------------------------------------------------------------------------------------

int Application::AddFrameCallback(FramePhase phase, std::function<void()> callback) {
    _frameCallbacks.push_back({++_lastCallbackId, phase, std::move(callback)});
    return _lastCallbackId;
}

void Application::RemoveFrameCallback(int id) {
    for (auto& entry : _frameCallbacks) {
        // The entry is only blanked, because RunPhase may be walking the list; it erases blank
        // entries once its loop is done.
        if (entry.id == id) entry.callback = nullptr;
    }
}

void Application::Post(std::function<void()> callback) {
    std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(callback));
}

void Application::RunPhase(FramePhase phase) {
    // The loop goes by index and rereads the size, so a callback may add others; one added for the
    // phase now running still runs in this pass.
    for (size_t i = 0; i < _frameCallbacks.size(); ++i) {
        if (_frameCallbacks[i].phase != phase || !_frameCallbacks[i].callback) continue;
        // The copy keeps the function alive while it runs, even if it removes itself or an added
        // callback makes the vector move its entries.
        auto callback = _frameCallbacks[i].callback;
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Error("A frame step failed: {}", error.what());
        }
    }
    std::erase_if(_frameCallbacks, [](auto& entry) { return !entry.callback; });
}

void Application::RunPosted() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_postedMutex);
        // Taking the whole queue lets the callbacks run without the lock. One that calls Post does
        // not deadlock, and what it posts waits for the next frame.
        posted.swap(_posted);
    }
    for (auto& callback : posted) {
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Error("A callback failed: {}", error.what());
        }
    }
}

void Application::RunFrame() {
    if (_quit) throw InvalidOperationError("The application has quit");
    _time.BeginFrame(_clock->GetMonotonicSeconds() - _startMonotonic);
    _scenes.BeginFrame(_time.GetFrameCount());
    RunPhase(FramePhase::Input);
    RunPosted();
    _fixedTime += _time.GetDeltaTime();
    for (int steps = 0; _fixedTime >= Time::FixedStep; ++steps) {
        // Time beyond the limit is dropped. With ten steps due, eight run and two are lost; with
        // eight and a half due, eight run and the half carries over to the next frame.
        if (steps == MaxFixedStepsPerFrame) {
            _fixedTime = 0;
            break;
        }
        _fixedTime -= Time::FixedStep;
        _tasks.RunFixedStep();
    }
    _scenes.RunLoads();
    _scenes.RunStarts();
    RunPhase(FramePhase::Tickables);
    _tasks.RunFrame();
    _scenes.RunFrame();
    _tweens->Run(_time);
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::Constraints);
    _scenes.RunDestruction();
    // This comes after destruction, so changes made by destruction hooks are included. A written
    // record commits in the same frame; otherwise a second must have passed since the last commit.
    if (_preferences && (_recordWritten || _time.GetRealtime() - _lastCommit >= CommitInterval)) CommitPreferences();
    RunPhase(FramePhase::Drawing);
}

// --- Host ------------------------------------------------------------------------------------------------------

void Application::SetPaused(bool paused) {
    if (_paused == paused || _quit) return;
    _paused = paused;
    _scenes.BroadcastPause(paused);
    // The commit follows the broadcast, so what the pause hooks changed is saved too.
    if (paused) CommitPreferences();
}

void Application::SetFocused(bool focused) {
    if (_focused == focused || _quit) return;
    _focused = focused;
    _scenes.BroadcastFocus(focused);
}

void Application::Quit() {
    if (_quit) return;
    // Set before anything else, so a nested call, or the destructor's later one, returns at once.
    _quit = true;
    _scenes.BroadcastQuit();
    CommitPreferences();
    _tweens->Clear();
    _tasks.DestroyAll();
    _scenes.UnloadAll();
    // Destruction hooks may have started tasks of their own.
    _tasks.DestroyAll();
    _tweens->Clear();
    while (!_statics.empty()) _statics.pop_back();
    // Destructors of the statics may have started tasks as well.
    _tasks.DestroyAll();
    // Saves what changed during the teardown; this is the last chance before the preferences go.
    CommitPreferences();
    _preferences.reset();
    _dataFolder.reset();
    if (TaskScheduler::GetCurrent() == &_tasks) TaskScheduler::SetCurrent(nullptr);
}

}  // namespace Engine
