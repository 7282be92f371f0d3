/*
 * Answers the two outcomes of an advertisement: success hands the unit to the shared delivery, and
 * a refusal gives its place in the count back.
 */
#include "field/spawning/UnitAdsSpawner.h"

#include "field/spawning/SpawnerParams.h"
#include "field/units/UnitsController.h"

namespace Gameplay {

void UnitAdsSpawner::Construct(const UnitSpawnerParams& params) {
    _tier = params.Tier;
}

void UnitAdsSpawner::OnSuccess() {
    if (IsLocked()) return;
    SetLocked(true);
    static_cast<void>(CreateUnitTask(_unitsController->GetRandomUnitType()));
}

void UnitAdsSpawner::OnFailure() {
    // A refusal during a running delivery must not take away the place the coming unit will hold.
    if (IsLocked()) return;
    _unitsController->SetUnitsCount(_unitsController->GetUnitsCount() - 1);
    BaseAdsSpawner::OnFailure();
}

Engine::Task<> UnitAdsSpawner::CreateUnitTask(UnitType kind) {
    bool made = co_await _unitDelivery.DeliverTask(Engine::Ref<BaseSpawner>(this), kind, _tier);
    if (!made && !IsDestroyed()) SetLocked(false);
}

}  // namespace Gameplay
