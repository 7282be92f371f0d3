#include "field/spawning/SoftCurrencyAdsSpawner.h"

#include "field/spawning/SpawnerParams.h"

namespace Gameplay {

void SoftCurrencyAdsSpawner::Construct(const SoftCurrencySpawnerParams& params) {
    _reward = params.Reward;
}

void SoftCurrencyAdsSpawner::OnSuccess() {
    if (IsLocked()) return;
    SetLocked(true);
    _delivery.DeliverSoftCurrency(_reward);
    Remove();
}

SpawnerSaveParam SoftCurrencyAdsSpawner::GetSaveParam() const {
    return Brennic::ToDecimal(_reward);
}

}  // namespace Gameplay
