/*
 * Keeps the coins given at construction; a success locks the parcel, pays them and removes it.
 */
#include "field/spawning/SoftCurrencyAdsSpawner.h"

#include "engine/scene/Transform.h"
#include "field/spawning/SpawnerParams.h"

namespace Gameplay {

void SoftCurrencyAdsSpawner::Construct(const SoftCurrencySpawnerParams& params) {
    _reward = params.Reward;
}

void SoftCurrencyAdsSpawner::OnSuccess() {
    if (IsLocked()) return;
    SetLocked(true);
    // Paid before the removal, since the flight starts from this object's position.
    _delivery.DeliverSoftCurrency(_reward, GetTransform().GetPosition());
    Remove();
}

SpawnerSaveParam SoftCurrencyAdsSpawner::GetSaveParam() const {
    return Brennic::ToDecimal(_reward);
}

}  // namespace Gameplay
