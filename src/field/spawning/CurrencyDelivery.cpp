#include "field/spawning/CurrencyDelivery.h"

#include <string>
#include <vector>

#include "framework/rewards/RewardStruct.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/sound/SoundSystem.h"

namespace Gameplay {

using Brennic::RewardStruct;
using Brennic::RewardType;

void CurrencyDelivery::DeliverSoftCurrency(const Brennic::BigInteger& reward) {
    std::string amount = Brennic::ToDecimal(reward);
    _rewardsSystem->GiveReward(std::vector<RewardStruct>{RewardStruct(RewardType::SoftCurrency, amount),
                                                         RewardStruct(RewardType::SoftCurrencyTotal, amount)});
    _soundSystem->PlaySound(Brennic::Sound::SoftCurrency);
    _soundSystem->PlaySound(Brennic::Sound::RefillCoins);
}

void CurrencyDelivery::DeliverUpgradeCurrency(int reward) {
    _rewardsSystem->GiveReward(RewardStruct(RewardType::UpgradeCurrency, std::to_string(reward)));
    _soundSystem->PlaySound(Brennic::Sound::UpgradeCurrencyPick);
}

}  // namespace Gameplay
