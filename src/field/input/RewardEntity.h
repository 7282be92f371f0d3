#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "field/entities/BaseClickableEntity.h"
#include "field/records/FactoryParams.h"
#include "framework/rewards/RewardType.h"

// Loot lying in a cell: coins, banknotes, Pills or a chest, paid when the player taps it or drops a unit on it; the
// currencies fly from where it lay to their counters. Once paid it empties its cell and goes; a pick-up of a kind it
// cannot pay is an `ArgumentOutOfRangeError` and stays where it is. It pays at most once, however often it is tapped
// before it is gone.
namespace Brennic {
class RewardsSystem;
class SoundSystem;
}  // namespace Brennic

namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class ChestController;
class LevelCell;
class RewardAnimationHelper;
class RewardMovementAnimation;

class RewardEntity final : public BaseClickableEntity {
public:
    // In content: {"type": "RewardEntity"}; what it holds is written by its factory.
    static void DescribeFields(Engine::Fields<RewardEntity>& fields);

    [[nodiscard]] const RewardEntityParams& GetRewardEntityParams() const { return _rewardEntityParams; }
    void SetRewardEntityParams(const RewardEntityParams& params);

    void Click() override;

private:
    // The flight of `count` from where the pick-up lies.
    [[nodiscard]] std::shared_ptr<RewardMovementAnimation> MakeFlight(Brennic::RewardType type,
                                                                      std::string count) const;
    // Empties its cell, when that still holds it, and destroys the pick-up.
    void Remove();

    Engine::Inject<Brennic::RewardsSystem> _rewardsSystem;
    Engine::Inject<ChestController> _chestController;
    Engine::Inject<RewardAnimationHelper> _rewardAnimationHelper;
    Engine::Inject<Brennic::SoundSystem> _soundSystem;

    RewardEntityParams _rewardEntityParams;
    Engine::Ref<LevelCell> _cell;  // the params' cell, kept so that a cell gone with its level is seen as gone
};

}  // namespace Gameplay
