/*
 * Turns the card's percent into one stored multiplier in `ChangeCardsCount`, which `GetDuration`
 * then applies without reading the card again.
 */
#include "data/formulas/MiningDurationCalculator.h"

#include "data/cards/CardsController.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/MineBalanceSettings.h"

namespace Gameplay {

namespace {
constexpr float PERCENT = 0.01f;
}  // namespace

float MiningDurationCalculator::GetDuration(int numberOnLevel) const {
    return _mineBalanceSettings->GetDurationOfExtraction(numberOnLevel) * GetCardsMultiplier();
}

void MiningDurationCalculator::ChangeCardsCount() {
    const CardsDataElement* card = _cardsController->GetCardData(CardType::PowerPlant);
    float decreasing =
        card ? static_cast<float>(_cardsBalanceSettings->GetMiningSpeedMultiplier(card->CurrentTier)) : 0.0f;
    // A decrease of 25 stores 0.75, so a listed 40 seconds becomes 30; no card stores 1.
    SetCardsMultiplier(1.0f - PERCENT * decreasing);
}

}  // namespace Gameplay
