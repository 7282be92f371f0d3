/*
 * Answers what a reward pays into and how it looks; both lookups go through `FindReward`, which
 * also writes the error line for a kind without a row.
 */
#include "framework/settings/RewardsSystemSettings.h"

#include <fmt/format.h>

#include "framework/core/DebugSystem.h"

namespace Brennic {

namespace {

std::string_view NameOf(const RewardElement& element) {
    return element.name;
}

}  // namespace

ResourceType RewardsSystemSettings::GetResourceType(RewardType type) const {
    const RewardElement* reward = FindReward(type);
    // None can also come from a row that kept its default, in which case no error is written.
    return reward ? reward->resourceType : ResourceType::None;
}

std::string RewardsSystemSettings::GetSprite(RewardType type) const {
    const RewardElement* reward = FindReward(type);
    // Returned as a copy, so it outlives later changes to `rewards`.
    return reward ? reward->sprite : std::string();
}

bool RewardsSystemSettings::ValidateAll() const {
    return valueChanged && ValidateStrings() && ValidateDuplicate();
}

bool RewardsSystemSettings::ValidateStrings() const {
    return ValidateStringsBase(rewards, NameOf);
}

bool RewardsSystemSettings::ValidateDuplicate() const {
    return ValidateDuplicateBase(rewards, NameOf);
}

const RewardElement* RewardsSystemSettings::FindReward(RewardType type) const {
    for (const RewardElement& reward : rewards) {
        // With two rows of one name the earlier wins; `ValidateDuplicate` is what reports such a
        // pair.
        if (NameHash(reward.name) == static_cast<int32_t>(type)) return &reward;
    }
    DebugSystem::LogError(
        fmt::format("[RewardsSystemSettings] - A Reward with the {} type was not found", DescribeMember(type)));
    return nullptr;
}

}  // namespace Brennic
