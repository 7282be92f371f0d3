#include "field/spawning/UnitSpawner.h"

#include "field/spawning/SpawnerParams.h"
#include "field/spawning/SpawningSystem.h"
#include "field/units/UnitsController.h"

namespace Gameplay {

void UnitSpawner::Construct(const UnitSpawnerParams& params) {
    _tier = params.Tier;
}

void UnitSpawner::Click() {
    if (IsLocked()) return;
    SetLocked(true);
    bool forced = _spawningSystem->GetNeedForceUnitType();
    UnitType kind = forced ? _spawningSystem->GetForceUnitType() : _unitsController->GetRandomUnitType();
    // A forced request that names no kind leaves the choice to chance.
    if (kind == UnitType{}) kind = _unitsController->GetRandomUnitType();
    static_cast<void>(CreateUnitTask(kind, forced));
}

Engine::Task<> UnitSpawner::CreateUnitTask(UnitType kind, bool forced) {
    bool made = co_await _unitDelivery.DeliverTask(Engine::Ref<BaseSpawner>(this), kind, _tier);
    if (!made) {
        if (!IsDestroyed()) SetLocked(false);
        co_return;
    }
    // The request is used up by the unit it made; one that failed stays for the next tap.
    if (forced) _spawningSystem->SetNeedForceUnitType(false);
}

}  // namespace Gameplay
