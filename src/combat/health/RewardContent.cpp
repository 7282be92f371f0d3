/*
 * Binds the two content keys to the reward fields; the defaults are soft currency and no chest.
 */
#include "combat/health/RewardContent.h"

#include "engine/content/Fields.h"

namespace Gameplay {

void RewardContent::DescribeFields(Engine::Fields<RewardContent>& fields) {
    fields.Add("RewardType", &RewardContent::_rewardType);
    fields.Add("RewardChestType", &RewardContent::_rewardChestType);
}

}  // namespace Gameplay
