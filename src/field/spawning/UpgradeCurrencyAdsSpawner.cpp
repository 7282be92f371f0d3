/*
 * Pays the parcel's Pills once the advertisement succeeds, then removes the parcel.
 */
#include "field/spawning/UpgradeCurrencyAdsSpawner.h"

#include "engine/scene/Transform.h"
#include "field/spawning/SpawnerParams.h"

namespace Gameplay {

void UpgradeCurrencyAdsSpawner::Construct(const UpgradeCurrencySpawnerParams& params) {
    _reward = params.Reward;
}

void UpgradeCurrencyAdsSpawner::OnSuccess() {
    if (IsLocked()) return;
    // Locked before paying, so a repeated call stops at the check above.
    SetLocked(true);
    _delivery.DeliverUpgradeCurrency(_reward, GetTransform().GetPosition());
    Remove();
}

}  // namespace Gameplay
