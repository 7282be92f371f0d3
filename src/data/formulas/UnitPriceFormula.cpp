#include "data/formulas/UnitPriceFormula.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Gameplay {

Brennic::BigInteger UnitPriceFormula::UnitPrice(int numberOfUnitsPurchased) const {
    if (numberOfUnitsPurchased < 0)
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("UnitPriceFormula: {} units cannot have been bought", numberOfUnitsPurchased));
    // 4^n is 2^(2n): a shift keeps the price exact however many units were bought.
    return Brennic::BigInteger(FIRST_PRICE) << (2 * static_cast<unsigned>(numberOfUnitsPurchased));
}

}  // namespace Gameplay
