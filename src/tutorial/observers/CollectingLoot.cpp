/*
 * Follows each generated reward with a delayed look at the grid, which ends in the lesson, in a
 * shown record or in nothing.
 */
#include "tutorial/observers/CollectingLoot.h"

#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/data/TutorialsDataController.h"

namespace Gameplay::Tutorial {

void CollectingLoot::Subscribe() {
    _globalEvents->Subscribe(Brennic::GlobalEventType::RewardGenerated, this, &CollectingLoot::Checking);
    _subscribed = true;
}

void CollectingLoot::Unsubscribe() {
    _subscribed = false;
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::RewardGenerated, this, &CollectingLoot::Checking);
}

void CollectingLoot::Checking() {
    // Several rewards may start several waits; the first to find loot clears `_subscribed`, and
    // the others stop at that test.
    static_cast<void>(CheckingTask());
}

Engine::Task<> CollectingLoot::CheckingTask() {
    uint64_t epoch = GetLevelEpoch();
    co_await WaitWhileMainIsHide({});
    if (!IsSameLevel(epoch) || !_subscribed || !_levelGrid->GetLevel()) co_return;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Reward || !cell->GetEntityObject()) continue;
        Unsubscribe();
        SetTutorialElement(*cell->GetEntityObject(), LOOT_ELEMENT_ID);
        _globalEvents->Invoke(Brennic::GlobalEventType::TutorialCollectingLoot);
        co_return;
    }
    // Reached when no cell holds a reward object any more. `BuyingUnit` returns the same id, so
    // this record also keeps it from subscribing at a later start.
    _tutorialsDataController->AddShownTutorial(GetId());
}

}  // namespace Gameplay::Tutorial
