/*
 * Animates a count and the icons lent to this element: the count slides to the middle and on to
 * its finish while it fades, and the icons scatter and then fly to a world position. `SetImages`
 * comes before the other icon methods, which work through `_images`. `OnDeactivated` undoes a
 * flight wherever it stands, stopping the tweens, letting go of the icons and restoring the count
 * for the next use.
 */
#include "ui/rewards/RewardElement.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Gameplay {

namespace {

// The result is applied as the count's own local position, so a text waypoint marks the right
// place when its parent's space matches that of the count.
glm::vec3 LocalPositionOf(const Engine::Ref<Engine::SceneObject>& waypoint) {
    return waypoint->GetTransform().GetLocalPosition();
}

}  // namespace

void RewardElement::DescribeFields(Engine::Fields<RewardElement>& fields) {
    fields.Add("_countText", &RewardElement::_countText);
    fields.Add("_textStartPosition", &RewardElement::_textStartPosition);
    fields.Add("_textCenterPosition", &RewardElement::_textCenterPosition);
    fields.Add("_textFinishPosition", &RewardElement::_textFinishPosition);
    fields.Add("_imageOffset", &RewardElement::_imageOffset);
}

Engine::Text& RewardElement::GetCountText() const {
    Engine::Text* text = _countText.TryGet();
    if (!text) throw Engine::InvalidOperationError("A reward element has no count text");
    return *text;
}

void RewardElement::SetText(std::string_view count) {
    GetCountText().SetText(count);
}

// Adds to `_images` without clearing it; the list is emptied when the element is deactivated.
void RewardElement::SetImages(std::span<Engine::Image* const> images) {
    Engine::SceneObject& self = GetObject();
    for (Engine::Image* image : images) {
        Engine::SceneObject& icon = image->GetObject();
        // An icon hidden in the middle of its last flight may still have a move of that flight to run.
        Engine::Tweens::Kill(icon);
        icon.SetParent(&self);
        // Set after the change of parent, so that zero means the middle of this element and not of
        // the old parent.
        icon.GetTransform().SetLocalPosition(glm::vec3(0));
        _images.emplace_back(image);
    }
    // The icons have just joined the children, so the count has to be made the last one again.
    GetCountText().GetObject().SetAsLastSibling();
}

void RewardElement::SetSprite(std::string_view sprite) {
    for (const Engine::Ref<Engine::Image>& image : _images) {
        if (Engine::Image* icon = image.TryGet()) icon->SetSprite(sprite);
    }
}

// With 0.35 and 0.3, the count reaches the middle at 0.35 seconds, then moves on and fades
// together until 0.65.
void RewardElement::MovementText(float movingDuration, float hidingDuration) {
    Engine::Text& text = GetCountText();
    Engine::SceneObject& label = text.GetObject();
    Engine::Ref<RewardElement> self(*this);
    Engine::Tweens::CreateSequence(&label)
        .Append(Engine::Tweens::MoveLocal(label, LocalPositionOf(_textCenterPosition), movingDuration))
        .Append(Engine::Tweens::MoveLocal(label, LocalPositionOf(_textFinishPosition), hidingDuration))
        .Join(Engine::Tweens::Fade(
            &text, [self] { return self->GetCountText().GetColour().a; },
            [self](float alpha) { self->SetCountAlpha(alpha); }, 0, hidingDuration));
}

Engine::Task<> RewardElement::RandomizeImagePosition(float duration) {
    glm::vec3 offset = LocalPositionOf(_imageOffset);
    // The waypoint serves as a half range, not as a place: (-120, 80) scatters x over -120 to 120
    // and y over -80 to 80. `abs` keeps the lower bound from passing the upper one when a
    // coordinate is negative.
    glm::vec2 range = glm::abs(glm::vec2(offset));
    Engine::Random& random = Engine::Application::Get().GetRandom();
    for (const Engine::Ref<Engine::Image>& image : _images) {
        Engine::Image* icon = image.TryGet();
        if (!icon) continue;
        glm::vec3 to(random.Range(-range.x, range.x), random.Range(-range.y, range.y), 0);
        Engine::Tweens::MoveLocal(icon->GetObject(), to, duration);
    }
    co_await Engine::Delay(duration);
}

// Sends the icons off one per fixed step, so that they trail each other to the counter.
// `finishPosition` is taken by value because it is used after the first wait, when a caller's
// variable may be gone.
Engine::Task<> RewardElement::MovementImages(glm::vec3 finishPosition, float delay, float movingDuration,
                                             float instanceDelay) {
    co_await Engine::Delay(delay, Engine::TimeKind::Real);
    // By index: hiding the element (a level's end, a quit) empties the list while the icons are leaving.
    for (size_t i = 0; i < _images.size(); ++i) {
        if (Engine::Image* icon = _images[i].TryGet())
            Engine::Tweens::Move(icon->GetObject(), finishPosition, movingDuration);
        co_await Engine::NextFixedStep();
    }
    // Starts one fixed step after the last icon left: 0.6 and 0.1 leave 0.5 seconds to wait, so
    // the task ends before that icon lands. An `instanceDelay` longer than the move gives 0
    // instead of a negative wait. This wait also runs when the list was emptied early.
    co_await Engine::Delay(std::max(0.0f, movingDuration - instanceDelay), Engine::TimeKind::Real);
}

void RewardElement::SetCountAlpha(float alpha) {
    // The outline fades with the letters, or a dark ghost of the count would stay behind.
    Engine::Text& text = GetCountText();
    glm::vec4 colour = text.GetColour();
    colour.a = alpha;
    text.SetColour(colour);
    glm::vec4 outline = text.GetOutlineColour();
    outline.a = alpha;
    text.SetOutlineColour(outline);
}

void RewardElement::OnDeactivated() {
    for (const Engine::Ref<Engine::Image>& image : _images) {
        Engine::Image* icon = image.TryGet();
        if (!icon) continue;
        Engine::SceneObject& object = icon->GetObject();
        Engine::Tweens::Kill(object);
        // Each icon is switched off itself, not merely hidden with its parent, as it came from a
        // pool of its own.
        object.SetActive(false);
    }
    // Without this, a reused element would go on moving icons that may by then belong to another
    // flight.
    _images.clear();
    Engine::Text* text = _countText.TryGet();
    if (!text) return;
    Engine::SceneObject& label = text->GetObject();
    // Stopped before the reset below, or the running sequence would carry the count away from its
    // start again.
    Engine::Tweens::Kill(label);
    if (Engine::SceneObject* start = _textStartPosition.TryGet())
        label.GetTransform().SetLocalPosition(start->GetTransform().GetLocalPosition());
    // A finished flight leaves the count at alpha 0, and `SetText` does not bring it back.
    SetCountAlpha(1);
}

}  // namespace Gameplay
