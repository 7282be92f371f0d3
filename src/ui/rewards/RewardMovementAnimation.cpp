/*
 * Plays one reward flight as a single coroutine: wait, show the element, scatter its icons, send
 * them off, hide it. Construction only stores what to show and where. `Invoke` asks the helper for
 * everything it needs before its first wait on the element, and from then on works only with the
 * element.
 */
#include "ui/rewards/RewardMovementAnimation.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "ui/rewards/RewardAnimationHelper.h"
#include "ui/rewards/RewardElement.h"

namespace Gameplay {

RewardMovementAnimation::RewardMovementAnimation(RewardAnimationHelper& animationHelper, Brennic::RewardType rewardType,
                                                 std::string count, const glm::vec3& worldStartPosition, float delay)
    : RewardMovementAnimation(animationHelper, rewardType, std::move(count), delay) {
    // The world point becomes a canvas position once, here, so camera movement during the delay
    // doesn't shift the flight.
    _startPosition = animationHelper.GetAnchoredPosition(worldStartPosition);
}

RewardMovementAnimation::RewardMovementAnimation(RewardAnimationHelper& animationHelper, Brennic::RewardType rewardType,
                                                 std::string count, float delay)
    : _animationHelper(animationHelper), _rewardType(rewardType), _count(std::move(count)), _delay(delay) {}

Engine::Task<> RewardMovementAnimation::Invoke() {
    co_await Engine::Delay(_delay, Engine::TimeKind::Real);
    RewardAnimationHelper* helper = _animationHelper.TryGet();
    if (!helper) co_return;
    // Read before the element shows, so that a kind without a counter shows nothing, and while the helper is
    // surely there.
    glm::vec3 finish = helper->GetFinishPosition(_rewardType);
    Engine::Ref<RewardElement> element(helper->PrepareRewardElement(_rewardType, _count, _startPosition));
    float movingText = helper->GetMovingTextDuration();
    float movingImages = helper->GetMovingImagesDuration();
    float instanceDelay = helper->GetMovingInstanceImageDelay();
    element->MovementText(movingText, movingImages);
    co_await element->RandomizeImagePosition(helper->GetRandomizeImagesDuration());
    // The element can be destroyed during the scatter, so the reference is tested again.
    if (!element) co_return;
    // The count's travel time serves as the icons' delay. With a scatter of 0.3 and a travel of
    // 0.5, the icons start leaving about 0.8 seconds after the element shows.
    co_await element->MovementImages(finish, movingText, movingImages, instanceDelay);
    if (RewardElement* shown = element.TryGet()) shown->GetObject().SetActive(false);
}

}  // namespace Gameplay
