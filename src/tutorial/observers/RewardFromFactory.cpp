/*
 * When a factory reward is generated, finds the first mine whose reward must be collected by hand
 * and starts a task on it. The task waits for the main view, looks up the collect button through
 * the mine's widget bridge, tags it and raises the lesson event. The subscription lasts until a
 * button has been found.
 */
#include "tutorial/observers/RewardFromFactory.h"

#include "engine/scene/SceneObject.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "framework/events/GlobalEventsSystem.h"
#include "ui/field/GettingMineRewardButton.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay::Tutorial {

void RewardFromFactory::Subscribe() {
    _globalEvents->Subscribe(Brennic::GlobalEventType::RewardForMineGenerated, this, &RewardFromFactory::Checking);
    _subscribed = true;
}

void RewardFromFactory::Unsubscribe() {
    _subscribed = false;
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::RewardForMineGenerated, this, &RewardFromFactory::Checking);
}

void RewardFromFactory::Checking() {
    if (!_levelGrid->GetLevel()) return;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Mine) continue;
        Engine::Ref<Mine> mine = _mineTable->Get(cell->GetEntityObject());
        MineState* state = mine ? mine->GetState() : nullptr;
        // An automated mine is passed over, as is an active one that does not currently need a
        // manual collection.
        if (!state || !state->IsActive() || state->GetAutomated() || !mine->GetNeedManualGettingReward()) continue;
        static_cast<void>(CheckingTask(Engine::Ref<Engine::SceneObject>(cell->GetEntityObject())));
        return;
    }
}

Engine::Task<> RewardFromFactory::CheckingTask(Engine::Ref<Engine::SceneObject> mine) {
    uint64_t epoch = GetLevelEpoch();
    co_await WaitWhileMainIsHide({});
    // The level, the mine or the subscription may have gone during the wait. The mine is tested
    // before it is dereferenced below.
    if (!IsSameLevel(epoch) || !mine || !_subscribed) co_return;
    // The widgets are looked up only after the wait, so no pointer to them has to survive it.
    auto* entityBridge = mine->GetComponent<EntityLayerBridge>();
    UiLayerBridge* bridge = entityBridge ? entityBridge->GetUiLayerBridge() : nullptr;
    auto* collect = bridge ? bridge->GetObject().GetComponentInChildren<GettingMineRewardButton>(true) : nullptr;
    // Leaving before the unsubscribe keeps the lesson listening, so the next generated reward
    // tries again.
    if (!collect) co_return;
    Unsubscribe();
    SetTutorialElement(collect->GetButtonObject(), "RewardFromFactoryButton");
    _globalEvents->Invoke(Brennic::GlobalEventType::TutorialRewardFromFactory);
}

}  // namespace Gameplay::Tutorial
