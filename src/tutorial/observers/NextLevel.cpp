/*
 * When the next level becomes available, waits for the main view and then raises the exit lesson,
 * unless the level has changed or the lesson was unsubscribed meanwhile.
 */
#include "tutorial/observers/NextLevel.h"

#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay::Tutorial {

void NextLevel::Subscribe() {
    _globalEvents->Subscribe(Brennic::GlobalEventType::NextLevelAvailable, this, &NextLevel::Checking);
    _subscribed = true;
}

void NextLevel::Unsubscribe() {
    _subscribed = false;
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::NextLevelAvailable, this, &NextLevel::Checking);
}

void NextLevel::Checking() {
    static_cast<void>(CheckingTask());
}

Engine::Task<> NextLevel::CheckingTask() {
    uint64_t epoch = GetLevelEpoch();
    co_await WaitWhileMainIsHide({});
    // Repeated signals can leave several tasks waiting; the first one through clears the flag, so
    // the event is raised once.
    if (!IsSameLevel(epoch) || !_subscribed) co_return;
    Unsubscribe();
    _globalEvents->Invoke(Brennic::GlobalEventType::TutorialNextLevel);
}

}  // namespace Gameplay::Tutorial
