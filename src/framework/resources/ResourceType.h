#pragma once

#include "framework/enums/DynamicEnum.h"

// The game's persistent values (experience, progress level, currencies, counters), by name. A value keeps its
// preference under its member's name, so these names are part of the stored format; the storage kind of each is
// that of the class that defines it (ProgressLevel and Xp here, the game's own values beside the game).
// clang-format off
#define BRENNIC_RESOURCE_TYPES(X) \
    X(Xp) X(ProgressLevel) X(GameMode) X(SoftCurrency) X(SoftCurrencyTotal) X(HardCurrency) X(UpgradeCurrency) \
    X(PurchasedUnits) X(SpawningTimer)
// clang-format on

namespace Brennic {
BRENNIC_DYNAMIC_ENUM(ResourceType, BRENNIC_RESOURCE_TYPES)
}  // namespace Brennic

BRENNIC_DYNAMIC_ENUM_NAMES(Brennic::ResourceType, BRENNIC_RESOURCE_TYPES)
