#pragma once

#include "field/spawning/BaseAdsSpawner.h"
#include "field/spawning/CurrencyDelivery.h"
#include "framework/numbers/BigInteger.h"

// A bigger parcel of coins, offered for an advertisement: once it is watched the coins are paid and the parcel is
// gone.
namespace Gameplay {

struct SoftCurrencySpawnerParams;

class SoftCurrencyAdsSpawner final : public BaseAdsSpawner {
public:
    // Run by its factory.
    void Construct(const SoftCurrencySpawnerParams& params);

    // The coins as decimal text.
    [[nodiscard]] SpawnerSaveParam GetSaveParam() const override;
    [[nodiscard]] Brennic::BigInteger GetValueParam() const override { return _reward; }
    // Pays once, however often it is called.
    void OnSuccess() override;

private:
    CurrencyDelivery _delivery;

    Brennic::BigInteger _reward = 0;
};

}  // namespace Gameplay
