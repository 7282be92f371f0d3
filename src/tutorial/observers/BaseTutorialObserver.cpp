/*
 * Carries the start-up and the waits shared by the observers. Start-up runs from the container's
 * call through `InitializeObserver` to a task that ends in the derived `Subscribe`. The level
 * counter runs beside it: an observer notes the epoch before a wait and compares it afterwards.
 */
#include "tutorial/observers/BaseTutorialObserver.h"

#include <algorithm>
#include <utility>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/InteractiveTutorialSystem.h"
#include "tutorial/data/TutorialsDataController.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "tutorial/settings/InteractiveTutorialSettings.h"
#include "ui/windows/CurrentUiWindow.h"

namespace Gameplay::Tutorial {

void BaseTutorialObserver::Initialize() {
    // Comes before the observer's own start, so that level changes are counted from the outset,
    // even if the lesson is never subscribed.
    _globalEvents->Subscribe(Brennic::GlobalEventType::LoadNextLevel, this, &BaseTutorialObserver::OnLevelChange);
    InitializeObserver();
}

void BaseTutorialObserver::InitializeObserver() {
    static_cast<void>(InitializeTask());
}

Engine::Task<> BaseTutorialObserver::InitializeTask() {
    if (!_settings->isActive) co_return;
    // The shown record is consulted only once the system reports itself initialized.
    co_await Engine::WaitUntil([this] { return _interactiveTutorialSystem->IsInitialized(); });
    if (!_tutorialsDataController->CheckShownTutorial(GetId())) Subscribe();
}

void BaseTutorialObserver::SetTutorialElement(Engine::SceneObject& object, std::string_view id) {
    InteractiveTutorialElement::Tag(object, id);
}

void BaseTutorialObserver::SortByDepth(std::vector<Engine::SceneObject*>& objects) {
    std::vector<std::pair<float, size_t>> keys;
    keys.reserve(objects.size());
    // The index breaks ties, which makes the plain sort stable: depths 3, 1, 3 give the keys
    // (3,0), (1,1), (3,2) and the order 1, 0, 2.
    for (size_t index = 0; index < objects.size(); ++index)
        keys.emplace_back(objects[index]->GetTransform().GetPosition().z, index);
    std::sort(keys.begin(), keys.end());
    std::vector<Engine::SceneObject*> sorted;
    sorted.reserve(objects.size());
    for (const auto& key : keys) sorted.push_back(objects[key.second]);
    objects = std::move(sorted);
}

Engine::Task<> BaseTutorialObserver::WaitMainDelay(Engine::CancellationToken token) {
    float timer = MainDelaySeconds;
    while (timer > 0) {
        co_await Engine::NextFrame(token);
        // A hidden frame restores the full delay instead of pausing it. With frames of 0.1 s, a
        // visible view takes three: 0.15, 0.05, then below zero.
        if (_currentUiWindow->MainIsHide())
            timer = MainDelaySeconds;
        else
            timer -= Engine::Application::Get().GetTime().GetDeltaTime();
    }
}

Engine::Task<> BaseTutorialObserver::WaitWhileMainIsHide(Engine::CancellationToken token) {
    co_await WaitMainDelay(token);
    co_await Engine::WaitWhile([this] { return _interactiveTutorialSystem->IsTutorialNow(); }, token);
    // A lesson that has just ended may leave the view hidden, so the visible spell is asked for
    // again.
    co_await WaitMainDelay(token);
}

}  // namespace Gameplay::Tutorial
