#pragma once

#include "framework/numbers/BigInteger.h"

// What the next unit costs in coins. The purchase asks it with the number of units bought so far on this level, so a
// price curve can be swapped without touching the shop.
namespace Gameplay {

class IUnitPriceFormula {
public:
    virtual ~IUnitPriceFormula() = default;

    [[nodiscard]] virtual Brennic::BigInteger UnitPrice(int numberOfUnitsPurchased) const = 0;
};

}  // namespace Gameplay
