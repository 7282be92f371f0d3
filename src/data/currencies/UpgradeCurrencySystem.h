#pragma once

#include <functional>

#include "data/currencies/BaseIntResourceSystem.h"

// Pills, the currency that upgrades cards and factories.
namespace Gameplay {

class UpgradeCurrencySystem final : public BaseIntResourceSystem {
public:
    // Offers the player the Pills missing for an action (their number); set by the popup that sells them, called by
    // the popups whose action the player cannot pay. Empty until that popup is up.
    std::function<void(int)> OnNeedUpgradeCurrency;

protected:
    [[nodiscard]] Brennic::ResourceType GetType() const override { return Brennic::ResourceType::UpgradeCurrency; }
};

}  // namespace Gameplay
