/*
 * Runs one building opening at a time from a button press. Activate takes the lock and starts
 * ActivationTask without waiting for it. That task awaits AskBuildingTask, which goes from widget
 * set to entity to building, then releases the lock and deals with an error or a refusal.
 */
#include "ui/field/BuildingActivatorButton.h"

#include <exception>

#include "data/cards/BuildingOpeningCard.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "field/buildings/IActivatable.h"
#include "field/entities/Entity.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void BuildingActivatorButton::DescribeFields(Engine::Fields<BuildingActivatorButton>& fields) {
    fields.Add("_button", &BuildingActivatorButton::_button);
}

Engine::SceneObject& BuildingActivatorButton::GetButtonObject() const {
    return _button->GetObject();
}

void BuildingActivatorButton::OnStarted() {
    _button->OnClick.Subscribe(this, &BuildingActivatorButton::Activate);
}

void BuildingActivatorButton::Activate() {
    if (_lock) return;
    // Set before the task starts, because the task clears it when done; set afterwards, a task
    // that ended at once would leave the button locked.
    _lock = true;
    Tutorial::InteractiveTutorialElement::NotifyClick(GetButtonObject(), *_globalEventsSystem);
    (void)ActivationTask();
}

Engine::Task<> BuildingActivatorButton::ActivationTask() {
    std::exception_ptr failure;
    bool opened = true;
    try {
        opened = co_await AskBuildingTask();
    } catch (...) {
        // Held until the lock is released, so the failing path unlocks the button too.
        failure = std::current_exception();
    }
    _lock = false;
    // Logged once, as nobody awaits this task.
    if (failure) std::rethrow_exception(failure);
    if (!opened) _globalEventsSystem->Invoke(Brennic::GlobalEventType::ThereAreInactiveMines);
}

Engine::Task<bool> BuildingActivatorButton::AskBuildingTask() {
    Engine::Ref<UiLayerBridge> widgets = _uiLayerBridgeTable->Get(&GetObject());
    Entity* entity = widgets ? widgets->GetEntity() : nullptr;
    auto* building = entity ? entity->GetObject().GetComponent<IActivatable>() : nullptr;
    // Nothing to ask counts as opened, so the caller announces no inactive mines.
    if (!building) co_return true;
    if (!co_await building->ActivateTask(false)) co_return false;
    // The building has opened its own cards; these are the button's.
    if (Engine::Ref<BuildingOpeningCard> cards = _buildingOpeningCardTable->Get(&GetObject())) cards->OpenCards();
    co_return true;
}

}  // namespace Gameplay
