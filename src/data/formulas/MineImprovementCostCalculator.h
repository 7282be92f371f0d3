#pragma once

#include "data/enums/GridKinds.h"
#include "engine/di/Inject.h"
#include "framework/numbers/BigInteger.h"

// What raising a factory costs. One upgrade from tier t costs x * e^(y * t) coins, with (x, y) the resource's cost
// curve in `MineBalanceSettings`: y * t in single precision, e^ in double, the product truncated toward zero to a
// whole number of coins (exactly, however far beyond 64 bits). A curve that gives no finite number raises
// `ArgumentOutOfRangeError`.
//
// The upgrade control sells upgrades in runs: as many as the coins pay for, stopping before the first tier of the
// next band (so that the band's multiplier and its Pills are shown for each band crossed) and before the top tier
// (`MaxTier`), which no upgrade can pass.
namespace Gameplay {

class MineBalanceSettings;
class SoftCurrencySystem;

class MineImprovementCostCalculator final {
public:
    // One upgrade from `currentTier` to the next.
    [[nodiscard]] Brennic::BigInteger GetCost(SpecialResourceType type, int currentTier) const;
    // `availableNumberTiers`: how many upgrades in a row from `currentTier` the coins pay for, and
    // `needSoftCurrency` their summed price. When not even one is affordable: 0 and the price of one. At the top
    // tier or above there is nothing to buy: 0 and 0.
    void GetAvailableCostAndNumberTiers(SpecialResourceType type, int currentTier, int& availableNumberTiers,
                                        Brennic::BigInteger& needSoftCurrency) const;

private:
    Engine::Inject<MineBalanceSettings> _mineBalanceSettings;
    Engine::Inject<SoftCurrencySystem> _softCurrencySystem;
};

}  // namespace Gameplay
