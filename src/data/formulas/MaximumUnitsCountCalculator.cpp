#include "data/formulas/MaximumUnitsCountCalculator.h"

#include "data/cards/CardsController.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/QuantitativeUnitSettings.h"

namespace Gameplay {

int MaximumUnitsCountCalculator::GetUnitLimit() const {
    // The extra units come from a whole number in the settings, so the float holds them exactly.
    return _quantitativeUnitSettings->defaultMaximumUnitsOnLevel + static_cast<int>(GetCardsMultiplier());
}

void MaximumUnitsCountCalculator::ChangeCardsCount() {
    const CardsDataElement* card = _cardsController->GetCardData(CardType::CharactersLimit);
    SetCardsMultiplier(card ? static_cast<float>(_cardsBalanceSettings->GetAdditionalUnitLimit(card->CurrentTier))
                            : 0.0f);
}

}  // namespace Gameplay
