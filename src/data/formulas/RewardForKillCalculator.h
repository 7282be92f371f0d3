#pragma once

#include "data/formulas/BaseCardenCalculator.h"
#include "engine/di/Inject.h"
#include "framework/numbers/BigInteger.h"

// The coins a conquered enemy leaves: a share of what the level's automated factories earn, times a factor that
// grows with the enemy's tier (15 at tier 1, 7.5 more each tier, rounded half to even) and with the `Rock` card. Each
// automated, active factory adds its income divided by the divisor listed for its place on the level, cut to a whole
// number; so kills pay nothing while no factory is automated, and nothing without a level. It follows no card
// number of its own: the `Rock` card is read at every call.
namespace Gameplay {

class LevelReference;
class RewardForKillSettings;

class RewardForKillCalculator final : public BaseCardenCalculator {
public:
    // A factory's place without a divisor is an `ArgumentOutOfRangeError`; a divisor that leaves no finite share
    // (0, or not a number) is an `InvalidOperationError`.
    [[nodiscard]] Brennic::BigInteger GetReward(int enemyTier) const;

protected:
    void ChangeCardsCount() override {}

private:
    [[nodiscard]] Brennic::BigInteger GetMinesShare() const;
    [[nodiscard]] Brennic::BigInteger GetTierFactor(int enemyTier) const;

    Engine::Inject<RewardForKillSettings> _rewardForKillSettings;
    Engine::Inject<LevelReference> _levelReference;
};

}  // namespace Gameplay
