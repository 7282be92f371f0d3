#pragma once

#include "engine/di/Inject.h"
#include "framework/numbers/BigInteger.h"

// What a currency spawner pays when it opens, with its sounds: coins add to the balance and to the level's total;
// Pills to their balance. Held by each currency spawner, which then empties its cell and goes.
namespace Brennic {
class RewardsSystem;
class SoundSystem;
}  // namespace Brennic

namespace Gameplay {

class CurrencyDelivery final {
public:
    void DeliverSoftCurrency(const Brennic::BigInteger& reward);
    void DeliverUpgradeCurrency(int reward);

private:
    Engine::Inject<Brennic::RewardsSystem> _rewardsSystem;
    Engine::Inject<Brennic::SoundSystem> _soundSystem;
};

}  // namespace Gameplay
