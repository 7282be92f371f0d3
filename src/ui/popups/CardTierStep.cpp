/*
 * Settles one press of a tier button from figures the caller worked out earlier; the result says
 * whether its popup shows again or closes.
 */
#include "ui/popups/CardTierStep.h"

#include "data/cards/CardsController.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

bool CardTierStep::Take(CardsController& cards, UpgradeCurrencySystem& pills,
                        Brennic::GlobalEventsSystem& events) const {
    if (cardsEnough && upgradeCurrencyEnough) {
        cards.IncreasingTier(card);
        return true;
    }
    // With both short, copies decide: the shop opens and no Pills are offered.
    if (cardsEnough) {
        if (pills.OnNeedUpgradeCurrency) pills.OnNeedUpgradeCurrency(needUpgradeCurrency);
    } else {
        events.Invoke(Brennic::GlobalEventType::OpenShop);
    }
    return false;
}

}  // namespace Gameplay
