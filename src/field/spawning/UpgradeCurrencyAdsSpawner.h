#pragma once

#include "field/spawning/BaseAdsSpawner.h"
#include "field/spawning/CurrencyDelivery.h"

// A bigger parcel of Pills, offered for an advertisement: once it is watched the Pills are paid and the parcel is
// gone.
namespace Gameplay {

struct UpgradeCurrencySpawnerParams;

class UpgradeCurrencyAdsSpawner final : public BaseAdsSpawner {
public:
    // Run by its factory.
    void Construct(const UpgradeCurrencySpawnerParams& params);

    [[nodiscard]] SpawnerSaveParam GetSaveParam() const override { return _reward; }
    [[nodiscard]] Brennic::BigInteger GetValueParam() const override { return _reward; }
    // Pays once, however often it is called.
    void OnSuccess() override;

private:
    CurrencyDelivery _delivery;

    int _reward = 0;
};

}  // namespace Gameplay
