/*
 * Handles an opened factory by scanning the grid for the first mine that is not active and
 * starting a task on it. The task waits until the mine has its widgets, finds the activator button
 * among them, waits for the main view, and then tags the button and raises the lesson event. Each
 * wait may outlast the mine, the button or the level, so these are held as references or compared
 * by epoch and checked afterwards.
 */
#include "tutorial/observers/FactoryStarting.h"

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "framework/events/GlobalEventsSystem.h"
#include "ui/field/BuildingActivatorButton.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/UiLayerBridge.h"

namespace Gameplay::Tutorial {

namespace {

UiLayerBridge* FindBridge(const Engine::Ref<Engine::SceneObject>& mine) {
    Engine::SceneObject* object = mine.TryGet();
    auto* entityBridge = object ? object->GetComponent<EntityLayerBridge>() : nullptr;
    return entityBridge ? entityBridge->GetUiLayerBridge() : nullptr;
}

}  // namespace

void FactoryStarting::Subscribe() {
    _globalEvents->Subscribe(Brennic::GlobalEventType::MineOpened, this, &FactoryStarting::Checking);
    _subscribed = true;
}

void FactoryStarting::Unsubscribe() {
    _subscribed = false;
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::MineOpened, this, &FactoryStarting::Checking);
}

void FactoryStarting::Checking() {
    if (!_levelGrid->GetLevel()) return;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Mine) continue;
        Engine::SceneObject* object = cell->GetEntityObject();
        auto* mine = object ? object->GetComponent<Mine>() : nullptr;
        MineState* state = mine ? mine->GetState() : nullptr;
        // A mine without a state is passed over like one already working, and only the first match
        // is followed.
        if (!state || state->IsActive()) continue;
        static_cast<void>(CheckingTask(Engine::Ref<Engine::SceneObject>(object)));
        return;
    }
}

Engine::Task<> FactoryStarting::CheckingTask(Engine::Ref<Engine::SceneObject> mine) {
    uint64_t epoch = GetLevelEpoch();
    // A mine that is gone also ends the wait; the lookup below then yields null and the task stops
    // without tagging.
    co_await Engine::WaitUntil([mine] { return !mine || FindBridge(mine) != nullptr; });
    UiLayerBridge* bridge = FindBridge(mine);
    auto* activator = bridge ? bridge->GetObject().GetComponentInChildren<BuildingActivatorButton>(true) : nullptr;
    if (!activator) co_return;
    // The button is kept as a reference because its widgets may go during the next wait.
    Engine::Ref<Engine::SceneObject> button(&activator->GetButtonObject());
    co_await WaitWhileMainIsHide({});
    // Several openings can leave several tasks waiting. The first to pass this line unsubscribes,
    // which clears the flag and stops the others.
    if (!IsSameLevel(epoch) || !mine || !button || !_subscribed) co_return;
    Unsubscribe();
    SetTutorialElement(*button, "FactoryActivateButton");
    _globalEvents->Invoke(Brennic::GlobalEventType::TutorialStartFactory);
}

}  // namespace Gameplay::Tutorial
