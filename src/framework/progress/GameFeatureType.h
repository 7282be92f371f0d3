#pragma once

#include "framework/enums/DynamicEnum.h"

// The parts of the game that open at a progress level (ProgressSettings says which level).
#define BRENNIC_GAME_FEATURE_TYPES(X) X(Cards) X(Shop)

namespace Brennic {
BRENNIC_DYNAMIC_ENUM(GameFeatureType, BRENNIC_GAME_FEATURE_TYPES)
}  // namespace Brennic

BRENNIC_DYNAMIC_ENUM_NAMES(Brennic::GameFeatureType, BRENNIC_GAME_FEATURE_TYPES)
