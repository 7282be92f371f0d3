/*
 * Holds a building's card list from content and passes it to the cards controller on request; an
 * empty list makes no call.
 */
#include "data/cards/BuildingOpeningCard.h"

#include "data/cards/CardsController.h"
#include "engine/content/Fields.h"

namespace Gameplay {

void BuildingOpeningCard::DescribeFields(Engine::Fields<BuildingOpeningCard>& fields) {
    fields.Add("Types", &BuildingOpeningCard::_types);
}

void BuildingOpeningCard::OpenCards() {
    if (!_types.empty()) _cardsController->NeedOpenCards(_types);
}

}  // namespace Gameplay
