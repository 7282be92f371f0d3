/*
 * Gives the base counter the injected `UpgradeCurrencySystem` to follow and show.
 */
#include "ui/hud/UpgradeCurrencyCounter.h"

#include "data/currencies/UpgradeCurrencySystem.h"

namespace Gameplay {

IIntResourceSystem& UpgradeCurrencyCounter::GetIntResourceSystem() const {
    return *_upgradeCurrencySystem;
}

}  // namespace Gameplay
