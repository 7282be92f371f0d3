#pragma once

#include "field/spawning/BaseSpawner.h"
#include "field/spawning/CurrencyDelivery.h"
#include "framework/numbers/BigInteger.h"

// A parcel of coins: a tap pays them and the parcel is gone.
namespace Gameplay {

struct SoftCurrencySpawnerParams;

class SoftCurrencySpawner final : public BaseSpawner {
public:
    // Run by its factory.
    void Construct(const SoftCurrencySpawnerParams& params);

    void Click() override;
    // The coins as decimal text.
    [[nodiscard]] SpawnerSaveParam GetSaveParam() const override;
    [[nodiscard]] const Brennic::BigInteger& GetReward() const { return _reward; }

private:
    CurrencyDelivery _delivery;

    Brennic::BigInteger _reward = 0;
};

}  // namespace Gameplay
