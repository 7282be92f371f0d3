/*
 * Pays out loot when it is clicked and then takes it off the field. The factory writes the params
 * first; Click then picks the payment by the reward kind, handing currencies to the rewards system
 * with a flight from MakeFlight, or a chest to the chest controller. Remove runs last, so an
 * exception thrown by the payment leaves the pick-up and its cell as they were.
 */
#include "field/input/RewardEntity.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/chests/ChestController.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelCell.h"
#include "framework/enums/DynamicEnum.h"
#include "framework/rewards/RewardStruct.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/sound/SoundSystem.h"
#include "ui/rewards/RewardMovementAnimation.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay {

using Brennic::RewardStruct;
using Brennic::RewardType;

void RewardEntity::DescribeFields(Engine::Fields<RewardEntity>&) {}

void RewardEntity::SetRewardEntityParams(const RewardEntityParams& params) {
    _rewardEntityParams = params;
    _cell = Engine::Ref<LevelCell>(params.Cell);
}

void RewardEntity::Click() {
    // Destroyed at the end of the frame: a second tap before then finds it paid.
    if (GetObject().IsDestroyQueued()) return;
    const RewardEntityParams& params = _rewardEntityParams;
    switch (params.RewardType) {
        case RewardForKillType::SoftCurrency: {
            // The exact decimal text is what gets paid, under two reward types with the same
            // amount; the shortened text goes only to the flight, so shortening never alters the
            // payment.
            std::string amount = Brennic::ToDecimal(params.BigIntegerCount);
            _rewardsSystem->GiveReward(
                std::vector<RewardStruct>{{RewardType::SoftCurrency, amount}, {RewardType::SoftCurrencyTotal, amount}},
                {},
                MakeFlight(RewardType::SoftCurrency,
                           Utilities::BigIntegerExtensions::ToShortString(params.BigIntegerCount)));
            _soundSystem->PlaySound(Brennic::Sound::RefillCoins);
            break;
        }
        // Small and large are paid alike from IntCount: with a count of 5, either kind gives "5"
        // hard currency and shows the same text in the flight.
        case RewardForKillType::SmallHardCurrency:
        case RewardForKillType::LargeHardCurrency: {
            std::string amount = std::to_string(params.IntCount);
            _rewardsSystem->GiveReward(RewardStruct(RewardType::HardCurrency, amount), {},
                                       MakeFlight(RewardType::HardCurrency, amount));
            break;
        }
        case RewardForKillType::SmallUpgradeCurrency:
        case RewardForKillType::LargeUpgradeCurrency: {
            std::string amount = std::to_string(params.IntCount);
            _rewardsSystem->GiveReward(RewardStruct(RewardType::UpgradeCurrency, amount), {},
                                       MakeFlight(RewardType::UpgradeCurrency, amount));
            break;
        }
        case RewardForKillType::Chest:
            // A chest that cannot be granted is the chest controller's to report; the pick-up goes all the same.
            (void)_chestController->GiveChest(params.RewardChestType, false, 0);
            break;
        default:
            throw Engine::ArgumentOutOfRangeError("A pick-up cannot pay a reward of kind " +
                                                  Brennic::DescribeMember(params.RewardType));
    }
    Remove();
}

// Reads the position at the moment of the call, so Click builds the flight before it calls Remove.
std::shared_ptr<RewardMovementAnimation> RewardEntity::MakeFlight(RewardType type, std::string count) const {
    return std::make_shared<RewardMovementAnimation>(*_rewardAnimationHelper, type, std::move(count),
                                                     GetTransform().GetPosition());
}

void RewardEntity::Remove() {
    LevelCell* cell = _cell.TryGet();
    // Something else may have taken the cell since, and clearing it then would unregister the
    // newcomer. The cell is freed here because Destroy only queues the object until the end of the
    // frame.
    if (cell && cell->GetEntityObject() == &GetObject()) cell->ClearCell();
    GetObject().Destroy();
}

}  // namespace Gameplay
