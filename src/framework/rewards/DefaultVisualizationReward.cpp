/*
 * Plays one reward picture as a coroutine: `Invoke` builds the image, gives the rise and the fades
 * to a tween sequence, and then waits by its own delay instead of on the sequence. `CreatePicture`
 * sets `_picture` and `_image`, so it has to run before `Invoke` reads them. The final removal is
 * a separate task that `Invoke` starts without awaiting it.
 */
#include "framework/rewards/DefaultVisualizationReward.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/RewardsSystemSettings.h"

namespace Brennic {

namespace {

std::string GetSpriteOf(RewardType rewardType) {
    const RewardsSystemSettings* settings = RewardsSystemSettings::GetInstance();
    if (!settings)
        throw Engine::InvalidOperationError(
            "[RewardsSystem] - The rewards settings (Settings/RewardsSystemSettings) are missing");
    return settings->GetSprite(rewardType);
}

}  // namespace

DefaultVisualizationReward::DefaultVisualizationReward(RewardType rewardType, Engine::SceneObject& parent,
                                                       float duration, glm::vec3 startPosition, float scale)
    : _sprite(GetSpriteOf(rewardType)),
      _parent(parent),
      _duration(duration),
      _startPosition(startPosition),
      _scale(scale) {}

Engine::Task<> DefaultVisualizationReward::Invoke() {
    CreatePicture();
    Engine::SceneObject& picture = *_picture;
    Engine::Ref<Engine::Image> image = _image;
    auto getAlpha = [image] { return image->GetColour().a; };
    // Reads the whole colour back and replaces only its alpha, so the fade leaves the tint alone.
    auto setAlpha = [image](float alpha) {
        glm::vec4 colour = image->GetColour();
        colour.a = alpha;
        image->SetColour(colour);
    };
    // Taken after `CreatePicture` has placed the picture under its parent, since the move works in
    // local coordinates: from local y 40, a rect 100 high rises to 140.
    glm::vec3 risen = picture.GetTransform().GetLocalPosition();
    risen.y += image->GetRectTransform().GetRect().size.y;
    Engine::Tweens::CreateSequence(&picture)
        .Append(Engine::Tweens::Fade(image.Get(), getAlpha, setAlpha, 1, FADE_DURATION))
        .Join(Engine::Tweens::MoveLocal(picture, risen, _duration))
        .Append(Engine::Tweens::Fade(image.Get(), getAlpha, setAlpha, 0, FADE_DURATION));
    // Covers the tweens with room to spare: with `_duration` 1 the rise ends at 1 s and the
    // fade-out at 1.2 s, while this wait ends at 1.4 s.
    co_await Engine::Delay(_duration + 2 * FADE_DURATION);
    Engine::Ref<Engine::SceneObject> shown = _picture;
    // The picture may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (!shown) co_return;
    shown->SetActive(false);
    static_cast<void>(DestroyLater(shown, DESTROY_DELAY));
}

void DefaultVisualizationReward::CreatePicture() {
    // The parent has to be alive still when `Invoke` starts, not just at construction.
    Engine::SceneObject& parent = *_parent;
    // Made apart and filled before it joins the parent, so that it is placed once, already the right size.
    std::shared_ptr<Engine::SceneObject> picture = Engine::SceneObject::Create(std::string(DEFAULT_IMAGE_NAME));
    Engine::RectTransform& rect = Engine::RectTransform::Of(*picture);
    rect.SetSizeDelta(_defaultSizeDelta);
    rect.SetAnchoredPosition({0, 0});
    Engine::Image& image = picture->AddComponent<Engine::Image>();
    // The default colour has alpha 0, so the picture stays invisible until the fade-in raises it.
    image.SetColour(_defaultColor);
    image.SetSprite(_sprite);
    image.SetRaycastTarget(false);
    parent.AddChild(picture);
    // The world position is set after `AddChild`, because the local position that yields it
    // depends on the parent.
    picture->GetTransform().SetPosition(_startPosition);
    picture->GetTransform().SetLocalScale(glm::vec3(_scale));
    _picture = Engine::Ref<Engine::SceneObject>(picture.get());
    _image = Engine::Ref<Engine::Image>(&image);
}

// Static, with its arguments copied into the coroutine, so it needs nothing from the visualization
// object while it waits.
Engine::Task<> DefaultVisualizationReward::DestroyLater(Engine::Ref<Engine::SceneObject> picture, float delay) {
    co_await Engine::Delay(delay);
    if (picture) picture->Destroy();
}

}  // namespace Brennic
