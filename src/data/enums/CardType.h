#pragma once

#include "framework/enums/DynamicEnum.h"

// The cards, valued by the hashes of their names (stored in settings rows and records); there is no `None`.
// clang-format off
#define GRIDFRONT_CARD_TYPES(X) \
    X(Shelter) X(Water) X(Food) X(Fuel) X(Metal) X(Ammunition) X(WaterUnusual) X(FoodUnusual) X(FuelUnusual) \
    X(MetalUnusual) X(AmmunitionUnusual) X(Rock) X(CharactersTime) X(PowerPlant) X(Manufacture) X(CharactersLimit)
// clang-format on

namespace Gameplay {
BRENNIC_DYNAMIC_ENUM_WITHOUT_NONE(CardType, GRIDFRONT_CARD_TYPES)
}  // namespace Gameplay

BRENNIC_DYNAMIC_ENUM_NAMES_WITHOUT_NONE(Gameplay::CardType, GRIDFRONT_CARD_TYPES)
