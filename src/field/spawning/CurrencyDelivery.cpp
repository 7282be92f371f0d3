/*
 * Pays a reward through the rewards system, hands over the flight that shows it and then plays the
 * sounds. The two currencies differ in how the amount is written and in how many entries they pay.
 */
#include "field/spawning/CurrencyDelivery.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/rewards/RewardStruct.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/sound/SoundSystem.h"
#include "ui/rewards/RewardMovementAnimation.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay {

using Brennic::RewardStruct;
using Brennic::RewardType;

void CurrencyDelivery::DeliverSoftCurrency(const Brennic::BigInteger& reward, const glm::vec3& from) {
    // The full digits are what is paid; the short text is for the flight alone, so its rounding
    // cannot change the sum.
    std::string amount = Brennic::ToDecimal(reward);
    auto flight =
        std::make_shared<RewardMovementAnimation>(*_rewardAnimationHelper, RewardType::SoftCurrency,
                                                  Utilities::BigIntegerExtensions::ToShortString(reward), from);
    // A parcel of 500 makes two entries of 500. With the first alone, the total would fall behind
    // the coins earned.
    _rewardsSystem->GiveReward(std::vector<RewardStruct>{RewardStruct(RewardType::SoftCurrency, amount),
                                                         RewardStruct(RewardType::SoftCurrencyTotal, amount)},
                               {}, std::move(flight));
    _soundSystem->PlaySound(Brennic::Sound::SoftCurrency);
    _soundSystem->PlaySound(Brennic::Sound::RefillCoins);
}

void CurrencyDelivery::DeliverUpgradeCurrency(int reward, const glm::vec3& from) {
    std::string amount = std::to_string(reward);
    // A whole number is shown as it is paid, so one text serves both.
    auto flight =
        std::make_shared<RewardMovementAnimation>(*_rewardAnimationHelper, RewardType::UpgradeCurrency, amount, from);
    _rewardsSystem->GiveReward(RewardStruct(RewardType::UpgradeCurrency, amount), {}, std::move(flight));
    _soundSystem->PlaySound(Brennic::Sound::UpgradeCurrencyPick);
}

}  // namespace Gameplay
