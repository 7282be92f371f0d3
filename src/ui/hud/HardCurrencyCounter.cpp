/*
 * Gives the base counter the injected `HardCurrencySystem` to follow and show.
 */
#include "ui/hud/HardCurrencyCounter.h"

#include "data/currencies/HardCurrencySystem.h"

namespace Gameplay {

IIntResourceSystem& HardCurrencyCounter::GetIntResourceSystem() const {
    return *_hardCurrencySystem;
}

}  // namespace Gameplay
