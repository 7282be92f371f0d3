/*
 * Keeps the card's reduction, in seconds, in the inherited multiplier, which `GetDuration`
 * subtracts instead of multiplying by it.
 */
#include "data/formulas/SpawningTimerCalculator.h"

#include "data/cards/CardsController.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/SpawningSettings.h"

namespace Gameplay {

namespace {
constexpr float SECONDS_PER_MINUTE = 60.0f;
}  // namespace

float SpawningTimerCalculator::GetDuration() const {
    return _spawningSettings->generalTimer - GetCardsMultiplier();
}

void SpawningTimerCalculator::ChangeCardsCount() {
    const CardsDataElement* card = _cardsController->GetCardData(CardType::CharactersTime);
    float minutes =
        card ? static_cast<float>(_cardsBalanceSettings->GetReducingMinutesForSpawningUnits(card->CurrentTier)) : 0.0f;
    // 3 minutes are stored as 180, so a general timer of 600 gives 420; without the card nothing
    // is taken off.
    SetCardsMultiplier(SECONDS_PER_MINUTE * minutes);
}

}  // namespace Gameplay
