#pragma once

#include "framework/enums/DynamicEnum.h"

// What a reward pays in. The members carry the names, and so the values, of the persistent values they are
// normally paid into; which value receives each kind is the `resourceType` of its row in RewardsSystemSettings.
#define BRENNIC_REWARD_TYPES(X) X(SoftCurrency) X(SoftCurrencyTotal) X(UpgradeCurrency) X(HardCurrency)

namespace Brennic {
BRENNIC_DYNAMIC_ENUM(RewardType, BRENNIC_REWARD_TYPES)
}  // namespace Brennic

BRENNIC_DYNAMIC_ENUM_NAMES(Brennic::RewardType, BRENNIC_REWARD_TYPES)
