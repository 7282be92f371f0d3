#pragma once

#include "framework/enums/DynamicEnum.h"

// The particle effects of the field, valued by the hashes of their names; there is no `None`.
// clang-format off
#define GRIDFRONT_VFX_TYPES(X) \
    X(CreateSpawner) X(ExplosionSpawner) X(UnitsMerge) X(ZombieDeath) X(DestroyContainer) X(OpeningMine) \
    X(OpeningBorder) X(DestroyBorder)
// clang-format on

namespace Gameplay {
BRENNIC_DYNAMIC_ENUM_WITHOUT_NONE(VfxType, GRIDFRONT_VFX_TYPES)
}  // namespace Gameplay

BRENNIC_DYNAMIC_ENUM_NAMES_WITHOUT_NONE(Gameplay::VfxType, GRIDFRONT_VFX_TYPES)
