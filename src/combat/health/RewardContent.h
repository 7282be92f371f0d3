#pragma once

#include "data/enums/EconomyKinds.h"
#include "data/enums/GridKinds.h"
#include "utilities/tables/CachedComponent.h"

// What a conquered object yields: a kind of loot, and the chest when that kind is `Chest`. Written by the factories
// that put the object on the level and kept in its save record.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class RewardContent final : public Utilities::CachedComponent<RewardContent> {
public:
    // In content: {"type": "RewardContent", "RewardType": "Chest", "RewardChestType": "Chest1"}
    static void DescribeFields(Engine::Fields<RewardContent>& fields);

    [[nodiscard]] RewardForKillType GetRewardType() const { return _rewardType; }
    void SetRewardType(RewardForKillType type) { _rewardType = type; }
    [[nodiscard]] ChestType GetRewardChestType() const { return _rewardChestType; }
    void SetRewardChestType(ChestType type) { _rewardChestType = type; }

private:
    RewardForKillType _rewardType = RewardForKillType::SoftCurrency;
    ChestType _rewardChestType = ChestType::None;
};

}  // namespace Gameplay
