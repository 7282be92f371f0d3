/*
 * A tap locks the parcel, pays its coins and removes it; a save writes the same coins as text.
 */
#include "field/spawning/SoftCurrencySpawner.h"

#include "engine/scene/Transform.h"
#include "field/spawning/SpawnerParams.h"

namespace Gameplay {

void SoftCurrencySpawner::Construct(const SoftCurrencySpawnerParams& params) {
    _reward = params.Reward;
}

void SoftCurrencySpawner::Click() {
    if (IsLocked()) return;
    // Locked first, so another tap during the delivery pays nothing.
    SetLocked(true);
    _delivery.DeliverSoftCurrency(_reward, GetTransform().GetPosition());
    Remove();
}

SpawnerSaveParam SoftCurrencySpawner::GetSaveParam() const {
    return Brennic::ToDecimal(_reward);
}

}  // namespace Gameplay
