/*
 * Keeps the knockdown flag and recovery numbers of a unit and tells listeners about them through
 * events. A merge goes through the same setter as any other change, then fills in the recovery
 * numbers and raises `OnRecovery`.
 */
#include "combat/objects/UnitKnockdownController.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/startup/BrennicSystems.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void UnitKnockdownController::DescribeFields(Engine::Fields<UnitKnockdownController>&) {}

void UnitKnockdownController::SetIsKnockdown(bool isKnockdown) {
    if (isKnockdown) {
        if (Brennic::BrennicSystems* systems = Brennic::BrennicSystems::GetInstance()) {
            systems->GetGlobalEventsSystem().Invoke(Brennic::GlobalEventType::UnitKnockdown);
        }
    }
    // Changed after the global event, whose listeners still read the old flag, and before
    // `OnStateChange`, whose listeners read the new one.
    _isKnockdown = isKnockdown;
    OnStateChange.Invoke();
}

void UnitKnockdownController::Click() {
    OnRecovery.Invoke();
}

void UnitKnockdownController::MergeUnits() {
    SetIsKnockdown(false);
    _recoveryProgress = 1;
    _timeToRecoveryLeft = 0;
    OnRecovery.Invoke();
}

void UnitKnockdownController::OnDestroyed() {
    CachedComponent::OnDestroyed();
    if (_clickableTable.IsInjected()) _clickableTable->Del(&GetObject());
}

}  // namespace Gameplay
