#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

// The base of the tutorial's trigger observers: each watches one moment of play, finds what its lesson points at,
// tags it and raises its own global event, which the engine answers with the lesson. An observer subscribes once
// the engine is initialized, unless its lesson is shown already; it unsubscribes when it fires and stays silent
// until the next start.
//   - `WaitWhileMainIsHide`: the main view visible for 0.25 s of game time in a row, no lesson running, and the view
//     visible for 0.25 s again. Cancelling the token ends it with the task.
//   - A wait may outlive its level: `IsSameLevel` tells an observer that the level it looked at is gone, so that it
//     tags nothing and keeps listening.
namespace Brennic {
class GlobalEventsSystem;
}

namespace Engine {
class SceneObject;
}

namespace Gameplay {
class CurrentUiWindow;
}

namespace Gameplay::Tutorial {

class InteractiveTutorialSettings;
class InteractiveTutorialSystem;
class TutorialsDataController;

class BaseTutorialObserver : public Engine::Object, public Engine::IInitializable {
public:
    static constexpr float MainDelaySeconds = 0.25f;

    // The container's start: listens for level changes and starts the observer's own initialization.
    void Initialize() final;

    // The lesson's id in the tutorial record.
    [[nodiscard]] virtual std::string_view GetId() const = 0;
    virtual void Unsubscribe() = 0;

protected:
    // Starts `InitializeTask`; an observer may start more.
    virtual void InitializeObserver();
    virtual void Subscribe() = 0;

    Engine::Task<> InitializeTask();
    static void SetTutorialElement(Engine::SceneObject& object, std::string_view id);
    // Nearest the bottom of the level first; objects level with each other keep their order.
    static void SortByDepth(std::vector<Engine::SceneObject*>& objects);
    Engine::Task<> WaitMainDelay(Engine::CancellationToken token);
    Engine::Task<> WaitWhileMainIsHide(Engine::CancellationToken token);

    [[nodiscard]] uint64_t GetLevelEpoch() const { return _levelEpoch; }
    [[nodiscard]] bool IsSameLevel(uint64_t epoch) const { return epoch == _levelEpoch; }

    Engine::Inject<TutorialsDataController> _tutorialsDataController;
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEvents;
    Engine::Inject<InteractiveTutorialSettings> _settings;
    Engine::Inject<InteractiveTutorialSystem> _interactiveTutorialSystem;
    Engine::Inject<CurrentUiWindow> _currentUiWindow;

private:
    void OnLevelChange() { ++_levelEpoch; }

    uint64_t _levelEpoch = 0;
};

}  // namespace Gameplay::Tutorial
