/*
 * Serves both knockdown lessons with one flow, in which a knockdown starts a cancellable task that
 * waits for the main view, picks a unit and raises the lesson event. The flag given at
 * construction decides which knocked-down unit qualifies and whether the task also waits for one
 * to appear. A new knockdown or a level finish replaces the cancellation source.
 */
#include "tutorial/observers/KnockdownTutorial.h"

#include "combat/objects/UnitKnockdownController.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/level/LevelProgress.h"
#include "loop/state/GameStateController.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay::Tutorial {

void KnockdownTutorial::Subscribe() {
    _globalEvents->Subscribe(Brennic::GlobalEventType::UnitKnockdown, this, &KnockdownTutorial::Checking);
    _levelProgress->OnActivateLevelFinish.Subscribe(this, &KnockdownTutorial::NextLevel);
    _subscribed = true;
}

void KnockdownTutorial::Unsubscribe() {
    _subscribed = false;
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::UnitKnockdown, this, &KnockdownTutorial::Checking);
    _levelProgress->OnActivateLevelFinish.Unsubscribe(this, &KnockdownTutorial::NextLevel);
}

void KnockdownTutorial::NextLevel(int) {
    // Only the pending wait is dropped. The subscriptions stay, so a knockdown in a later level
    // can still start the lesson.
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource = Engine::CancellationSource();
}

void KnockdownTutorial::Checking() {
    if (_gameStateController->GetCurrentState() != GameplayStateType::Process) return;
    _cancellationTokenSource.Cancel();
    // A fresh source is needed so that the next task does not start with a token already
    // cancelled.
    _cancellationTokenSource = Engine::CancellationSource();
    static_cast<void>(CheckingTask(_cancellationTokenSource.GetToken()));
}

Engine::SceneObject* KnockdownTutorial::FindUnit() const {
    if (!_levelGrid->GetLevel()) return nullptr;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Unit) continue;
        Engine::Ref<UnitKnockdownController> knockdown = _unitKnockdownTable->Get(cell->GetEntityObject());
        if (!knockdown || !knockdown->GetIsKnockdown()) continue;
        // The first lesson takes a unit with recovery time left, so one at 0 is skipped; the
        // second takes one that is ready to rise.
        if (_waitsForRise ? knockdown->IsReadyForRise() : knockdown->GetTimeToRecoveryLeft() > 0)
            return cell->GetEntityObject();
    }
    return nullptr;
}

Engine::Task<> KnockdownTutorial::CheckingTask(Engine::CancellationToken token) {
    uint64_t epoch = GetLevelEpoch();
    co_await WaitWhileMainIsHide(token);
    if (_waitsForRise) {
        co_await Engine::WaitUntil([this] { return FindUnit() != nullptr; }, token);
        // The main view may have been hidden again while the unit was recovering, so it is waited
        // for a second time.
        co_await WaitWhileMainIsHide(token);
    }
    // The unit is looked up afresh because the one that ended the wait may have risen or gone
    // since.
    Engine::SceneObject* unit = FindUnit();
    if (!IsSameLevel(epoch) || !unit || !_subscribed) co_return;
    Unsubscribe();
    SetTutorialElement(*unit, _elementId);
    _globalEvents->Invoke(_raised);
}

}  // namespace Gameplay::Tutorial
