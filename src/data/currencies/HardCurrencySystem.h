#pragma once

#include "data/currencies/BaseIntResourceSystem.h"

// Banknotes, the currency bought in the shop and paid for missing Pills.
namespace Gameplay {

class HardCurrencySystem final : public BaseIntResourceSystem {
protected:
    [[nodiscard]] Brennic::ResourceType GetType() const override { return Brennic::ResourceType::HardCurrency; }
};

}  // namespace Gameplay
