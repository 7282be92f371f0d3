/*
 * Ties the derived class's recomputation to the card collection's change event and runs it once at
 * start.
 */
#include "data/formulas/BaseCardenCalculator.h"

#include "data/cards/CardsController.h"

namespace Gameplay {

void BaseCardenCalculator::Initialize() {
    _cardsController->OnCardsChanged.Subscribe(this, &BaseCardenCalculator::ChangeCardsCount);
    ChangeCardsCount();
}

}  // namespace Gameplay
