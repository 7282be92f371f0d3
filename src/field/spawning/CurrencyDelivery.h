#pragma once

#include <glm/vec3.hpp>

#include "engine/di/Inject.h"
#include "framework/numbers/BigInteger.h"

// What a currency spawner pays when it opens, with its flight and its sounds: coins add to the balance and to the
// level's total; Pills to their balance; either flies from the parcel's place in the world to its counter. Held by each
// currency spawner, which then empties its cell and goes.
namespace Brennic {
class RewardsSystem;
class SoundSystem;
}  // namespace Brennic

namespace Gameplay {

class RewardAnimationHelper;

class CurrencyDelivery final {
public:
    void DeliverSoftCurrency(const Brennic::BigInteger& reward, const glm::vec3& from);
    void DeliverUpgradeCurrency(int reward, const glm::vec3& from);

private:
    Engine::Inject<Brennic::RewardsSystem> _rewardsSystem;
    Engine::Inject<RewardAnimationHelper> _rewardAnimationHelper;
    Engine::Inject<Brennic::SoundSystem> _soundSystem;
};

}  // namespace Gameplay
