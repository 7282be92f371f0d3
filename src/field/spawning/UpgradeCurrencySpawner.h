#pragma once

#include "field/spawning/BaseSpawner.h"
#include "field/spawning/CurrencyDelivery.h"

// A parcel of Pills: a tap pays them and the parcel is gone.
namespace Gameplay {

struct UpgradeCurrencySpawnerParams;

class UpgradeCurrencySpawner final : public BaseSpawner {
public:
    // Run by its factory.
    void Construct(const UpgradeCurrencySpawnerParams& params);

    void Click() override;
    [[nodiscard]] SpawnerSaveParam GetSaveParam() const override { return _reward; }
    [[nodiscard]] int GetReward() const { return _reward; }

private:
    CurrencyDelivery _delivery;

    int _reward = 0;
};

}  // namespace Gameplay
