/*
 * Hands out reward elements that are filled and placed, and answers where and for how long they
 * fly; starting the movement is left to the caller. `Initialize` has to run first, since it makes
 * both pools that `PrepareRewardElement` draws from. `GetAnchoredPosition` yields places in the
 * form its `anchored` argument takes, while `GetFinishPosition` stays in world space.
 */
#include "ui/rewards/RewardAnimationHelper.h"

#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/PositionOfUiAboveObject.h"
#include "framework/settings/RewardsSystemSettings.h"
#include "ui/rewards/RewardAnimationMarks.h"
#include "ui/rewards/RewardAnimationSettings.h"
#include "ui/rewards/RewardElement.h"

namespace Gameplay {

void RewardAnimationHelper::Initialize() {
    const RewardAnimationSettings& settings = *_rewardAnimationSettings;
    Engine::SceneObject& parent = _rewardAnimationMarks->GetParent();
    _rewardElementPool = std::make_unique<Brennic::ObjectsPool<RewardElement>>(settings.RewardElementTemplate.LoadNow(),
                                                                               RewardElementsAtStart, parent, true);
    // Icons begin under the common parent, but `RewardElement::SetImages` moves the ones it
    // receives beneath its element.
    _imagePool = std::make_unique<Brennic::ObjectsPool<Engine::Image>>(settings.ImageTemplate.LoadNow(), ImagesAtStart,
                                                                       parent, true);
}

RewardElement& RewardAnimationHelper::PrepareRewardElement(Brennic::RewardType type, std::string_view count,
                                                           glm::vec2 anchored) {
    RequirePools();
    // Taken inactive and shown once it is filled, so that it never draws half made.
    RewardElement& element = *_rewardElementPool->GetObject(false);
    element.SetText(count);
    _takenImages.clear();
    // At 15 icons a flight, the first one uses up the starting stock, and a second one begun while
    // those are busy adds 15 more. A count of 0 takes none and leaves the text alone.
    for (int i = 0; i < _rewardAnimationSettings->IconsCount; ++i) _takenImages.push_back(_imagePool->GetObject());
    element.SetImages(_takenImages);
    // The element holds its own references by now, so the list can be emptied for the next flight.
    _takenImages.clear();
    // Has to follow `SetImages`, because `SetSprite` reaches just the icons the element already
    // has.
    element.SetSprite(_rewardsSystemSettings->GetSprite(type));
    Engine::RectTransform::Of(element.GetObject()).SetAnchoredPosition(anchored);
    element.GetObject().SetActive(true);
    return element;
}

// Read from the mark at each call, so the answer is where the counter stands at that moment.
glm::vec3 RewardAnimationHelper::GetFinishPosition(Brennic::RewardType type) const {
    return _rewardAnimationMarks->GetCurrencyMark(type).GetTransform().GetPosition();
}

glm::vec2 RewardAnimationHelper::GetAnchoredPosition(const glm::vec3& worldPosition) const {
    return Brennic::PositionOfUiAboveObject::GetAnchoredPosition(
        *_camera, _rewardAnimationMarks->GetCanvasRectTransform(), worldPosition);
}

float RewardAnimationHelper::GetMovingTextDuration() const {
    return _rewardAnimationSettings->MovingTextDuration;
}

float RewardAnimationHelper::GetRandomizeImagesDuration() const {
    return _rewardAnimationSettings->RandomizeImagesDuration;
}

float RewardAnimationHelper::GetMovingImagesDuration() const {
    return _rewardAnimationSettings->MovingImagesDuration;
}

float RewardAnimationHelper::GetMovingInstanceImageDelay() const {
    return _rewardAnimationSettings->MovingInstanceImageDelay;
}

// Both are tested because `Initialize` can throw between them: when the icon template fails to
// load, the element pool exists and the image pool does not.
void RewardAnimationHelper::RequirePools() const {
    if (!_rewardElementPool || !_imagePool)
        throw Engine::InvalidOperationError("A reward flight is asked for before its pools are made");
}

}  // namespace Gameplay
