/*
 * Turns a unit's idle, attack, knockdown and rise calls into animator parameters and a facing.
 * Events and SetAnimation lead to the same four operations. Each one first records its state for a
 * model swap, then asks ChangeState whether the parameters need writing. Idle and Attack also turn
 * the model on every call, while Knockdown and Rise leave turning to SetAnimation.
 */
#include "ui/animators/UnitAnimatorController.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "ui/animators/UnitStateEvents.h"

namespace Gameplay {

void UnitAnimatorController::DescribeFields(Engine::Fields<UnitAnimatorController>&) {}

void UnitAnimatorController::OnStarted() {
    _unitStateEvents = GetObject().GetComponentInParent<UnitStateEvents>();
    UnitStateEvents* events = _unitStateEvents.TryGet();
    if (!events) return;
    events->OnIdle.Subscribe(this, &UnitAnimatorController::Idle);
    events->OnAttack.Subscribe(this, &UnitAnimatorController::Attack);
    events->OnKnockdown.Subscribe(this, &UnitAnimatorController::Knockdown);
    events->OnRise.Subscribe(this, &UnitAnimatorController::Rise);
    // Marks that there are handlers to detach; a model with no events above it returns earlier and
    // keeps this false.
    _subscribed = true;
}

void UnitAnimatorController::OnDestroyed() {
    if (!_subscribed) return;
    _subscribed = false;
    UnitStateEvents* events = _unitStateEvents.TryGet();
    if (!events) return;
    events->OnIdle.Unsubscribe(this, &UnitAnimatorController::Idle);
    events->OnAttack.Unsubscribe(this, &UnitAnimatorController::Attack);
    events->OnKnockdown.Unsubscribe(this, &UnitAnimatorController::Knockdown);
    events->OnRise.Unsubscribe(this, &UnitAnimatorController::Rise);
}

void UnitAnimatorController::SetAnimation(AnimationType type, const glm::vec3& lookAt) {
    switch (type) {
        case AnimationType::Idle: Idle(); return;
        case AnimationType::Attack: Attack(lookAt); return;
        // The state operations keep the facing; a new model is turned the way its predecessor faced.
        case AnimationType::Knockdown:
            Knockdown();
            Face(lookAt);
            return;
        case AnimationType::Rise:
            Rise();
            Face(lookAt);
            return;
        default: ThrowUnknownState("type", type);
    }
}

void UnitAnimatorController::Idle() {
    // Recorded too, so that a unit that has stopped fighting is not dressed mid-swing by its next model.
    SetAnimationType(AnimationType::Idle);
    if (ChangeState(AnimationType::Idle)) {
        // Inside the change test because idle repeats every frame: outside it, the trigger would
        // be set again on each repeat.
        SetTrigger(AnimationType::Idle);
        SetBool(AnimationType::Attack, false);
        SetBool(AnimationType::Knockdown, false);
    }
    FaceAway();
}

void UnitAnimatorController::Attack(const glm::vec3& point) {
    SetAnimationType(AnimationType::Attack);
    if (ChangeState(AnimationType::Attack)) {
        SetBool(AnimationType::Attack, true);
        SetBool(AnimationType::Knockdown, false);
    }
    Face(point);
}

void UnitAnimatorController::Knockdown() {
    SetAnimationType(AnimationType::Knockdown);
    // "Attack" is left as it was, so a unit knocked down while attacking has both bools true.
    if (ChangeState(AnimationType::Knockdown)) SetBool(AnimationType::Knockdown, true);
}

void UnitAnimatorController::Rise() {
    SetAnimationType(AnimationType::Rise);
    // Only the knockdown bool is undone. After Attack, Knockdown, Rise, "Attack" is still true;
    // the next Idle clears it, and the next Attack counts as a change and writes both bools again.
    if (ChangeState(AnimationType::Rise)) SetBool(AnimationType::Knockdown, false);
}

}  // namespace Gameplay
