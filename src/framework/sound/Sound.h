#pragma once

#include "framework/enums/DynamicEnum.h"

// The game's sound effects, valued by the hashes of their names, so `SoftCurrency` has the same value here as in the
// resource and reward kinds. Each member finds its row in `SoundSettings` by that value.
// clang-format off
#define BRENNIC_SOUND_MEMBERS(X) \
    X(ZombieDamage) X(ZombieIdle) X(ZombieDeath) X(ZombieAttack) X(UnitAttackHammer) X(UnitAttackGun) \
    X(UnitDamage) X(UnitDamageFemale) X(UnitDeath) X(UnitMerge) X(ChestOpen) X(UpgradeCurrencyPick) \
    X(FactoryStart) X(CreatingSpawner) X(UiButton) X(SoftCurrency) X(HardCurrency) X(OpeningBuild) \
    X(UnitAttackAxe) X(UnitAttackFiregun) X(RefillCoins) X(RefillOther)
// clang-format on

namespace Brennic {
BRENNIC_DYNAMIC_ENUM(Sound, BRENNIC_SOUND_MEMBERS)
}  // namespace Brennic

BRENNIC_DYNAMIC_ENUM_NAMES(Brennic::Sound, BRENNIC_SOUND_MEMBERS)
