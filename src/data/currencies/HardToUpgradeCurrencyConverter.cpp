/*
 * Prices the Pills missing for an action and trades banknotes for them. The exchange runs through
 * the same calculation a caller can ask for beforehand, so the price shown and the price paid
 * agree while the Pill balance stays the same.
 */
#include "data/currencies/HardToUpgradeCurrencyConverter.h"

#include <cstdint>

#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "framework/resources/SaturatingInt.h"

namespace Gameplay {

void HardToUpgradeCurrencyConverter::CalculateNeededHardCurrency(int needUpgradeCurrency, int& needHardCurrency,
                                                                 int& notEnoughUpgradeCurrency) const {
    // Held Pills may lie below zero, so the difference is taken where it cannot wrap.
    notEnoughUpgradeCurrency = Brennic::SubtractSaturated(needUpgradeCurrency, _upgradeCurrencySystem->Get());
    // A surplus leaves the difference negative for the caller: needing 10 with 25 held gives -15
    // and a price of 0.
    if (notEnoughUpgradeCurrency <= 0) {
        needHardCurrency = 0;
        return;
    }
    int64_t shortfall = notEnoughUpgradeCurrency;
    // Adding 14 before the division rounds up: 15 missing Pills give 29 / 15 = 1 banknote, 16 give
    // 30 / 15 = 2. The sum is made in 64 bits because a shortfall saturated at the 32-bit maximum
    // would overflow an int.
    needHardCurrency = static_cast<int>((shortfall + MULTIPLIER - 1) / MULTIPLIER);
}

void HardToUpgradeCurrencyConverter::ReplaceHardToUpgradeCurrency(int needUpgradeCurrency) {
    int needHardCurrency = 0;
    int notEnoughUpgradeCurrency = 0;
    CalculateNeededHardCurrency(needUpgradeCurrency, needHardCurrency, notEnoughUpgradeCurrency);
    // Both conditions are checked before either balance is touched, so a refusal leaves no
    // half-made exchange.
    if (notEnoughUpgradeCurrency <= 0 || !_hardCurrencySystem->Enough(needHardCurrency)) return;
    _hardCurrencySystem->Take(needHardCurrency);
    _upgradeCurrencySystem->Add(notEnoughUpgradeCurrency);
}

}  // namespace Gameplay
