/*
 * Answers the news that some factory can be automated by finding which one. The event carries no
 * factory, so after the waits the grid is searched and each candidate tested afresh. Level finish
 * and newer events cancel the pending task through a shared cancellation source, while the epoch
 * and `_subscribed` guard what runs after the wait.
 */
#include "tutorial/observers/FactoryAutomatization.h"

#include "data/cards/CardsController.h"
#include "data/cards/MineRequiredCard.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/level/LevelProgress.h"
#include "loop/state/GameStateController.h"
#include "ui/field/MineAutomatizator.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay::Tutorial {

void FactoryAutomatization::Subscribe() {
    // The source stays cancelled here; `Checking` replaces it before handing out a token.
    _cancellationTokenSource.Cancel();
    _globalEvents->Subscribe(Brennic::GlobalEventType::AutomatizationMineAvailable, this,
                             &FactoryAutomatization::Checking);
    _levelProgress->OnActivateLevelFinish.Subscribe(this, &FactoryAutomatization::NextLevel);
    _subscribed = true;
}

void FactoryAutomatization::Unsubscribe() {
    _subscribed = false;
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::AutomatizationMineAvailable, this,
                               &FactoryAutomatization::Checking);
    _levelProgress->OnActivateLevelFinish.Unsubscribe(this, &FactoryAutomatization::NextLevel);
}

void FactoryAutomatization::NextLevel(int) {
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource = Engine::CancellationSource();
}

void FactoryAutomatization::Checking() {
    if (_gameStateController->GetCurrentState() != GameplayStateType::Process) return;
    // The newest event wins and the delay starts over: events at 0 s and 0.6 s leave one task,
    // whose first delay ends at about 1.6 s.
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource = Engine::CancellationSource();
    static_cast<void>(CheckingTask(_cancellationTokenSource.GetToken()));
}

Engine::Task<> FactoryAutomatization::CheckingTask(Engine::CancellationToken token) {
    uint64_t epoch = GetLevelEpoch();
    co_await Engine::Delay(CheckDelaySeconds, token);
    // Adds two visible spells of 0.25 s to the one-second delay, so the search comes about 1.5 s
    // after the event at the earliest.
    co_await WaitWhileMainIsHide(token);
    if (!IsSameLevel(epoch) || !_subscribed || !_levelGrid->GetLevel()) co_return;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Mine) continue;
        Engine::SceneObject* object = cell->GetEntityObject();
        Engine::Ref<Mine> mine = _mineTable->Get(object);
        Engine::Ref<MineRequiredCard> card = _mineRequiredCardTable->Get(object);
        MineState* state = mine ? mine->GetState() : nullptr;
        // The mine, its state and its card must all exist before the state is read. An idle or
        // already automated factory is passed over, as the lesson needs a button still worth
        // pressing.
        if (!state || !card || !state->IsActive() || state->GetAutomated()) continue;
        // Tested at this point because the cards may have changed during the wait.
        if (!_cardsController->EnoughtUpgradeToTier(card->GetType(), card->GetTier())) continue;
        // The button belongs to the UI layer, not to the grid object, so it is reached through the
        // two bridges. A gap anywhere in that chain moves the search on to the next cell.
        auto* entityBridge = object->GetComponent<EntityLayerBridge>();
        UiLayerBridge* bridge = entityBridge ? entityBridge->GetUiLayerBridge() : nullptr;
        auto* automatizator = bridge ? bridge->GetObject().GetComponentInChildren<MineAutomatizator>(true) : nullptr;
        if (!automatizator) continue;
        // Fires once, for the first match in cell order. If no factory passes, the loop ends with
        // the subscription intact and a later event tries again.
        Unsubscribe();
        SetTutorialElement(automatizator->GetButtonObject(), "AutomatizationFactoryButton");
        _globalEvents->Invoke(Brennic::GlobalEventType::TutorialFactoryAutomatization);
        co_return;
    }
}

}  // namespace Gameplay::Tutorial
