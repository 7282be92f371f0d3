/*
 * Looks up the balance figures and both card factors afresh on each call and keeps nothing between
 * calls.
 */
#include "data/formulas/MineIncomeCalculator.h"

#include "data/cards/CardsController.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/MineBalanceSettings.h"

namespace Gameplay {

Brennic::BigInteger MineIncomeCalculator::GetIncomeValue(SpecialResourceType type, CardType requiredMineCard,
                                                         int tier) const {
    Brennic::BigInteger cards = GetCardFactor(requiredMineCard);
    cards *= GetCardFactor(CardType::Manufacture);
    return _mineBalanceSettings->GetIncomeValue(type) * tier * _mineBalanceSettings->GetMultiplierValue(type, tier) *
           cards;
}

int MineIncomeCalculator::GetCardFactor(CardType card) const {
    const CardsDataElement* data = _cardsController->GetCardData(card);
    // A card without data gives 1, which leaves the product unchanged. Factors 2 and 3 make
    // `cards` 6; a required `Manufacture` of factor 3 makes it 9.
    return data ? _cardsBalanceSettings->GetCardMultiplierValue(card, data->CurrentTier) : 1;
}

}  // namespace Gameplay
