/*
 * Drives a health bar from the change events of the combat controller that the widget set follows.
 * Each event leads to UpdateBar, directly before the level-loaded event and through a timer after
 * it. The events serve only as a signal: the value shown is read again from the controller.
 */
#include "ui/world/CombatProgressor.h"

#include "combat/objects/EnemyCombatController.h"
#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/ProgressBar.h"
#include "framework/events/GlobalEventsSystem.h"
#include "ui/world/CombatTargetWidgetSet.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void CombatProgressor::DescribeFields(Engine::Fields<CombatProgressor>& fields) {
    fields.Add("_progressor", &CombatProgressor::_progressor);
}

void CombatProgressor::OnStarted() {
    _globalEventsSystem->Subscribe(Brennic::GlobalEventType::LevelLoaded, this, &CombatProgressor::LevelLoaded);
    // Remembered so that OnDestroyed, when it runs on a component that never started, does not
    // undo a subscription that was never made.
    _subscribed = true;
    EnemyCombatController* controller = FindCombatController(*_uiLayerBridgeTable, *_enemyCombatControllerTable, *this);
    if (!controller) {
        _progressor->GetObject().SetActive(false);
        return;
    }
    _extractedController = Engine::Ref<EnemyCombatController>(controller);
    controller->OnValueChanged.Subscribe(this, &CombatProgressor::ProgressChange);
    UpdateBar();
    _notLoaded = true;
    ProgressChange(controller->GetProgressLeft());
}

void CombatProgressor::OnDestroyed() {
    if (_subscribed)
        _globalEventsSystem->Unsubscribe(Brennic::GlobalEventType::LevelLoaded, this, &CombatProgressor::LevelLoaded);
    if (EnemyCombatController* controller = _extractedController.TryGet())
        controller->OnValueChanged.Unsubscribe(this, &CombatProgressor::ProgressChange);
}

void CombatProgressor::ProgressChange(float) {
    if (_notLoaded) {
        UpdateBar();
        return;
    }
    // Time is added only when a change is reported, so quiet frames do not count. With a change in
    // each frame of 0.25 s, the first three return early and the fourth reaches 1.0 and redraws.
    _timer += Engine::Application::Get().GetTime().GetDeltaTime();
    if (_timer < UPDATE_INTERVAL) return;
    _timer = 0;
    UpdateBar();
}

void CombatProgressor::UpdateBar() {
    EnemyCombatController* controller = _extractedController.TryGet();
    if (!controller) return;
    float left = controller->GetProgressLeft();
    Engine::SceneObject& bar = _progressor->GetObject();
    // A bar that appears shows the health left at once; one that shows already moves there.
    bool shown = bar.IsActiveSelf();
    // The old state must be read before this line. At 1.0 the bar is hidden; at 0.4 it is active,
    // and jumps there if it was hidden until now.
    bar.SetActive(left < 1.0f);
    _progressor->SetProgress(left, !shown);
}

}  // namespace Gameplay
