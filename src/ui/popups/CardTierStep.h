#pragma once

#include "data/enums/CardType.h"

// The tier step of a card that the card popup and the factory's upgrade popup both offer. With the copies and the
// Pills enough, the card goes up a tier and the popup shows again; otherwise the popup closes and the step that was
// short opens the next one of the chain: Pills short, "Not Enough Upgrade Currency" (through
// `UpgradeCurrencySystem::OnNeedUpgradeCurrency`); copies short, the shop (`OpenShop`).
namespace Brennic {
class GlobalEventsSystem;
}

namespace Gameplay {

class CardsController;
class UpgradeCurrencySystem;

struct CardTierStep {
    CardType card{};
    bool cardsEnough = false;
    bool upgradeCurrencyEnough = false;
    int needUpgradeCurrency = 0;

    // True when the tier was raised, and the popup shows again; false when it is to close.
    bool Take(CardsController& cards, UpgradeCurrencySystem& pills, Brennic::GlobalEventsSystem& events) const;
};

}  // namespace Gameplay
