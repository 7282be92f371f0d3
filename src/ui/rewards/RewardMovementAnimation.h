#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/rewards/IRewardVisualization.h"
#include "framework/rewards/RewardType.h"

// The flight of one gained amount, as the rewards system plays it once the amount is paid: after `delay` seconds of
// real time a reward element shows the count and a burst of the reward's icons where the amount was earned (over a
// point of the world, or in the middle of the screen); the icons scatter, then fly to the reward's counter while the
// count drifts on and fades; the task ends when the element is hidden, a little before the last icon would have
// arrived. Made with std::make_shared and handed to `RewardsSystem::GiveReward`, which keeps it alive meanwhile.
// A flight whose helper is gone (the game scene ended) shows nothing more and ends.
namespace Gameplay {

class RewardAnimationHelper;

class RewardMovementAnimation final : public Engine::Object, public Brennic::IRewardVisualization {
public:
    // Starts over `worldStartPosition` as the main camera shows it when the flight is made.
    RewardMovementAnimation(RewardAnimationHelper& animationHelper, Brennic::RewardType rewardType, std::string count,
                            const glm::vec3& worldStartPosition, float delay = 0);
    // Starts in the middle of the screen.
    RewardMovementAnimation(RewardAnimationHelper& animationHelper, Brennic::RewardType rewardType, std::string count,
                            float delay = 0);

    [[nodiscard]] Engine::Task<> Invoke() override;

    // Where the element shows, from the canvas's centre.
    [[nodiscard]] glm::vec2 GetStartPosition() const { return _startPosition; }

private:
    Engine::Ref<RewardAnimationHelper> _animationHelper;
    Brennic::RewardType _rewardType;
    std::string _count;
    glm::vec2 _startPosition{0, 0};
    float _delay;
};

}  // namespace Gameplay
