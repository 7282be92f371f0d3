/*
 * Plays a label's show as a tween sequence and hides the label afterwards. `Invoke` starts the
 * sequence, then waits for its total length before tidying up, and `_shows` tells that wait
 * whether its show is still the current one. `StopAnimation` and `ReturnToStart` run before a show
 * as well as after it, so an interrupted show leaves nothing behind for the next.
 */
#include "ui/rewards/GradeAnimationElement.h"

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Gameplay {

namespace {
// Of the show time: the fade in, then the hold until the rise.
constexpr float FadeInShare = 0.1f;
// The two shares add up to 1, so that the rise starts when the show time is over.
constexpr float HoldShare = 0.9f;
}  // namespace

// The names are the keys of the content, so `_finishPositin` has to keep this spelling in both
// places.
void GradeAnimationElement::DescribeFields(Engine::Fields<GradeAnimationElement>& fields) {
    fields.Add("_movableObject", &GradeAnimationElement::_movableObject);
    fields.Add("_canvasGroup", &GradeAnimationElement::_canvasGroup);
    fields.Add("_text", &GradeAnimationElement::_text);
    fields.Add("_startPosition", &GradeAnimationElement::_startPosition);
    fields.Add("_finishPositin", &GradeAnimationElement::_finishPositin);
}

// Keeps a new label invisible until its first show fades it in.
void GradeAnimationElement::OnCreated() {
    if (Engine::CanvasGroup* group = _canvasGroup.TryGet()) group->SetAlpha(0);
}

void GradeAnimationElement::SetText(std::string_view text) {
    if (!_text) throw Engine::InvalidOperationError("A grade label has no text to show");
    _text->SetText(text);
}

Engine::Task<> GradeAnimationElement::Invoke(float showDuration, float movementDuration) {
    if (!_canvasGroup || !_movableObject || !_finishPositin)
        throw Engine::InvalidOperationError("A grade label lacks its canvas group, its moving part or its finish");
    // Two overlapping calls hold 1 and 2; when the first wakes it finds `_shows` at 2 and leaves
    // the label to the second.
    uint64_t show = ++_shows;
    StopAnimation();
    ReturnToStart();
    Engine::CanvasGroup& group = *_canvasGroup;
    group.SetAlpha(0);
    Engine::Ref<Engine::CanvasGroup> fading(group);
    auto getAlpha = [fading] { return fading->GetAlpha(); };
    auto setAlpha = [fading](float alpha) { fading->SetAlpha(alpha); };
    // `Append` adds a step after the previous one and `Join` runs beside it. With 0.6 and 0.5, the
    // fade in ends at 0.06 and the hold at 0.6, then the move and the fade out run together until
    // 1.1.
    Engine::Tweens::CreateSequence(&GetObject())
        .Append(Engine::Tweens::Fade(&group, getAlpha, setAlpha, 1, FadeInShare * showDuration))
        .AppendInterval(HoldShare * showDuration)
        .Append(Engine::Tweens::MoveLocal(*_movableObject, _finishPositin->GetTransform().GetLocalPosition(),
                                          movementDuration))
        .Join(Engine::Tweens::Fade(&group, getAlpha, setAlpha, 0, movementDuration));
    co_await Engine::Delay(showDuration + movementDuration);
    // The destroyed check comes first, because `_shows` belongs to the component and `show` to the
    // coroutine.
    if (IsDestroyed() || show != _shows) co_return;
    // The sequence would take its last step after this, in the frame's tweens, and leave the label risen.
    StopAnimation();
    ReturnToStart();
    GetObject().SetActive(false);
}

void GradeAnimationElement::OnDeactivated() {
    StopAnimation();
}

void GradeAnimationElement::StopAnimation() {
    Engine::Tweens::Kill(GetObject());
}

// Leaves the moving part where it is when either reference is empty; `Invoke` does not require the
// start waypoint.
void GradeAnimationElement::ReturnToStart() {
    Engine::SceneObject* movable = _movableObject.TryGet();
    Engine::SceneObject* start = _startPosition.TryGet();
    if (movable && start) movable->GetTransform().SetLocalPosition(start->GetTransform().GetLocalPosition());
}

}  // namespace Gameplay
