/*
 * Keeps the text and the visibility of a time label on separate paths. The text is rewritten when
 * the controller reports a change, while visibility is checked every frame, so it does not depend
 * on a change event arriving. Both cope with a controller that is missing or gone by showing
 * nothing.
 */
#include "ui/world/CombatTimeLeftUpdater.h"

#include <string>

#include "combat/objects/EnemyCombatController.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/world/CombatTargetWidgetSet.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/formatting/TimeUtils.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void CombatTimeLeftUpdater::DescribeFields(Engine::Fields<CombatTimeLeftUpdater>& fields) {
    fields.Add("_timeLeftText", &CombatTimeLeftUpdater::_timeLeftText);
}

void CombatTimeLeftUpdater::OnStarted() {
    EnemyCombatController* controller = FindCombatController(*_uiLayerBridgeTable, *_enemyCombatControllerTable, *this);
    _extractedController = Engine::Ref<EnemyCombatController>(controller);
    if (controller) controller->OnValueChanged.Subscribe(this, &CombatTimeLeftUpdater::ProgressChange);
    // The first text is written by hand, as the subscription only brings later changes; the
    // argument is ignored, so 0 carries no meaning.
    ProgressChange(0);
    VisabilityChange();
}

void CombatTimeLeftUpdater::OnFrame() {
    VisabilityChange();
}

void CombatTimeLeftUpdater::OnDestroyed() {
    if (EnemyCombatController* controller = _extractedController.TryGet())
        controller->OnValueChanged.Unsubscribe(this, &CombatTimeLeftUpdater::ProgressChange);
}

void CombatTimeLeftUpdater::ProgressChange(float) {
    EnemyCombatController* controller = _extractedController.TryGet();
    std::string left = controller ? controller->GetTimeLeft() : std::string();
    // One occurrence of the marker anywhere empties the whole label, so no half-valid time is
    // shown.
    if (left.find(Utilities::TimeUtils::NAN_TEXT) != std::string::npos) left.clear();
    _timeLeftText->SetText(left);
}

void CombatTimeLeftUpdater::VisabilityChange() {
    EnemyCombatController* controller = _extractedController.TryGet();
    _timeLeftText->GetObject().SetActive(controller && controller->IsBeingMined());
}

}  // namespace Gameplay
