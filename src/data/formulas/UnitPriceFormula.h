#pragma once

#include "data/formulas/IUnitPriceFormula.h"

// Units get four times dearer with every purchase: 8, 32, 128, ... coins, exact at any count.
namespace Gameplay {

class UnitPriceFormula final : public IUnitPriceFormula {
public:
    static constexpr int FIRST_PRICE = 8;
    static constexpr int PRICE_GROWTH = 4;

    // 8 x 4^n; a negative count raises `ArgumentOutOfRangeError`, as no price lies below the first.
    [[nodiscard]] Brennic::BigInteger UnitPrice(int numberOfUnitsPurchased) const override;
};

}  // namespace Gameplay
