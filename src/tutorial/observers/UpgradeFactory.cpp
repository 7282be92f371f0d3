/*
 * After a reward is received from a mine, picks the first active mine with a special resource and
 * waits until at least one tier of it can be bought. Once the main view is free too, it tags the
 * upgrade button and raises the lesson event. A newly received reward restarts the wait, while an
 * upgrade made by the player ends it and records the lesson as shown. The task and both event
 * handlers share the subscription flag and the cancellation source.
 */
#include "tutorial/observers/UpgradeFactory.h"

#include "data/formulas/MineImprovementCostCalculator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/mines/SpecialResource.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/numbers/BigInteger.h"
#include "tutorial/data/TutorialsDataController.h"
#include "ui/field/MineUpgrader.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay::Tutorial {

void UpgradeFactory::Subscribe() {
    _globalEvents->Subscribe(Brennic::GlobalEventType::RewardFromMineReceived, this, &UpgradeFactory::Checking);
    _globalEvents->Subscribe(Brennic::GlobalEventType::MineUpgraded, this, &UpgradeFactory::MineUpgraded);
    _subscribed = true;
}

void UpgradeFactory::Unsubscribe() {
    // The flag makes a repeated call do nothing, so the handlers are removed once for each time
    // they were added.
    if (!_subscribed) return;
    _subscribed = false;
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::RewardFromMineReceived, this, &UpgradeFactory::Checking);
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::MineUpgraded, this, &UpgradeFactory::MineUpgraded);
}

void UpgradeFactory::Checking() {
    if (!_levelGrid->GetLevel()) return;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Mine) continue;
        Engine::SceneObject* object = cell->GetEntityObject();
        Engine::Ref<Mine> mine = _mineTable->Get(object);
        Engine::Ref<SpecialResource> resource = _specialResourceTable->Get(object);
        MineState* state = mine ? mine->GetState() : nullptr;
        // A mine with no resource type is skipped because the cost calculation below needs one.
        if (!state || !state->IsActive() || !resource || resource->GetType() == SpecialResourceType::None) continue;
        // The earlier wait is cancelled only once a suitable mine is found; a reward that finds
        // none leaves it running.
        _cts.Cancel();
        _cts = Engine::CancellationSource();
        static_cast<void>(CheckingTask(Engine::Ref<Engine::SceneObject>(object), _cts.GetToken()));
        return;
    }
}

Engine::Task<> UpgradeFactory::CheckingTask(Engine::Ref<Engine::SceneObject> mine, Engine::CancellationToken token) {
    uint64_t epoch = GetLevelEpoch();
    Engine::Ref<Entity> entity = _entitiesTable->Get(mine.TryGet());
    Engine::Ref<SpecialResource> resource = _specialResourceTable->Get(mine.TryGet());
    if (!entity || !resource) co_return;
    // Tier and type are read once and copied into the condition. They need no refresh, since an
    // upgrade raises the event that cancels this wait.
    int tier = entity->GetTier();
    SpecialResourceType type = resource->GetType();
    // Ends also when the factory goes: a wait that outlives it must not point at nothing.
    co_await Engine::WaitUntil(
        [this, mine, type, tier] {
            if (!mine) return true;
            int available = 0;
            Brennic::BigInteger cost;
            // Fills both the number of tiers and their cost, but only the number decides: 0 keeps
            // waiting, 1 or more ends the wait.
            _mineImprovementCostCalculator->GetAvailableCostAndNumberTiers(type, tier, available, cost);
            return available > 0;
        },
        token);
    if (!mine) co_return;
    co_await WaitWhileMainIsHide(token);
    // The mine is checked again because it may have gone during the second wait, and the call
    // below needs a live object.
    if (!IsSameLevel(epoch) || !mine) co_return;
    Process(*mine);
}

void UpgradeFactory::Process(Engine::SceneObject& mine) {
    // An upgrade during the waits clears the flag, so a task that still gets here raises nothing.
    if (!_subscribed) return;
    auto* entityBridge = mine.GetComponent<EntityLayerBridge>();
    UiLayerBridge* bridge = entityBridge ? entityBridge->GetUiLayerBridge() : nullptr;
    auto* upgrader = bridge ? bridge->GetObject().GetComponentInChildren<MineUpgrader>(true) : nullptr;
    // Without an upgrade button the lesson stays subscribed, and a later reward can start it
    // again.
    if (!upgrader) return;
    Unsubscribe();
    SetTutorialElement(upgrader->GetButtonObject(), "UpgradeFactoryButton");
    _globalEvents->Invoke(Brennic::GlobalEventType::TutorialUpgradeFactory);
}

// Runs for an upgrade of whichever mine, not just the one being waited for, as the event does not
// say which it was.
void UpgradeFactory::MineUpgraded() {
    Unsubscribe();
    _cts.Cancel();
    _cts = Engine::CancellationSource();
    _tutorialsDataController->AddShownTutorial(GetId());
}

}  // namespace Gameplay::Tutorial
