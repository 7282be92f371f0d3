#pragma once

#include "engine/di/Inject.h"

// Buys the Pills missing for an action with banknotes, at MULTIPLIER Pills a banknote. The price is rounded up to
// whole banknotes and the player receives exactly the Pills missing, so the rounding is the seller's. When nothing is
// missing, or the banknotes do not cover the price, nothing changes and nothing is said: the caller decides what to
// show.
namespace Gameplay {

class HardCurrencySystem;
class UpgradeCurrencySystem;

class HardToUpgradeCurrencyConverter final {
public:
    static constexpr int MULTIPLIER = 15;  // Pills per banknote

    // `notEnoughUpgradeCurrency`: the Pills needed beyond those held (0 or below when they suffice; it stops at the
    // 32-bit limits); `needHardCurrency`: the banknotes they cost, 0 when nothing is missing.
    void CalculateNeededHardCurrency(int needUpgradeCurrency, int& needHardCurrency,
                                     int& notEnoughUpgradeCurrency) const;
    // Pays for the missing Pills when the banknotes cover them.
    void ReplaceHardToUpgradeCurrency(int needUpgradeCurrency);

private:
    Engine::Inject<HardCurrencySystem> _hardCurrencySystem;
    Engine::Inject<UpgradeCurrencySystem> _upgradeCurrencySystem;
};

}  // namespace Gameplay
