/*
 * A tap locks the parcel, pays its Pills and removes it.
 */
#include "field/spawning/UpgradeCurrencySpawner.h"

#include "engine/scene/Transform.h"
#include "field/spawning/SpawnerParams.h"

namespace Gameplay {

void UpgradeCurrencySpawner::Construct(const UpgradeCurrencySpawnerParams& params) {
    _reward = params.Reward;
}

void UpgradeCurrencySpawner::Click() {
    if (IsLocked()) return;
    SetLocked(true);
    // The position is read before the removal, while the parcel still stands.
    _delivery.DeliverUpgradeCurrency(_reward, GetTransform().GetPosition());
    Remove();
}

}  // namespace Gameplay
