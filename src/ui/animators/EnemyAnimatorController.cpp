/*
 * Turns idle, attack and damage calls into two animator bools and a facing. The calls come from
 * the subscribed events or from SetAnimation, and both routes end in the same three operations.
 * Each operation goes through ChangeState first, so the bools are written only on a change, while
 * the turn is requested on every call.
 */
#include "ui/animators/EnemyAnimatorController.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "ui/animators/EnemyStateEvents.h"

namespace Gameplay {

void EnemyAnimatorController::DescribeFields(Engine::Fields<EnemyAnimatorController>&) {}

void EnemyAnimatorController::OnStarted() {
    _enemyStateEvents = GetObject().GetComponentInParent<EnemyStateEvents>();
    EnemyStateEvents* events = _enemyStateEvents.TryGet();
    if (!events) return;
    events->OnIdle.Subscribe(this, &EnemyAnimatorController::Idle);
    events->OnAttack.Subscribe(this, &EnemyAnimatorController::Attack);
    events->OnDamage.Subscribe(this, &EnemyAnimatorController::Damage);
    // Set only after all three handlers are attached; a model that found no events leaves
    // OnDestroyed nothing to detach.
    _subscribed = true;
}

void EnemyAnimatorController::OnDestroyed() {
    if (!_subscribed) return;
    _subscribed = false;
    // The reference is resolved again here, since the events object may no longer exist when the
    // model goes.
    EnemyStateEvents* events = _enemyStateEvents.TryGet();
    if (!events) return;
    events->OnIdle.Unsubscribe(this, &EnemyAnimatorController::Idle);
    events->OnAttack.Unsubscribe(this, &EnemyAnimatorController::Attack);
    events->OnDamage.Unsubscribe(this, &EnemyAnimatorController::Damage);
}

void EnemyAnimatorController::SetAnimation(AnimationType animationType, const glm::vec3& lookAt) {
    switch (animationType) {
        case AnimationType::Idle:
            SetAnimationType(animationType);
            Idle();
            return;
        case AnimationType::Attack:
            SetAnimationType(animationType);
            Attack(lookAt);
            return;
        case AnimationType::Damage:
            SetAnimationType(animationType);
            Damage();
            return;
        default: ThrowUnknownState("animationType", animationType);
    }
}

void EnemyAnimatorController::Idle() {
    if (ChangeState(AnimationType::Idle)) {
        SetBool(AnimationType::Attack, false);
        SetBool(AnimationType::Damage, false);
    }
    FaceAway();
}

void EnemyAnimatorController::Attack(const glm::vec3& point) {
    // With two attack calls in a row, the first moves Idle to Attack and writes both bools; the
    // second finds Attack current and only turns to its point.
    if (ChangeState(AnimationType::Attack)) {
        SetBool(AnimationType::Attack, true);
        SetBool(AnimationType::Damage, false);
    }
    Face(point);
}

void EnemyAnimatorController::Damage() {
    if (ChangeState(AnimationType::Damage)) {
        SetBool(AnimationType::Attack, false);
        SetBool(AnimationType::Damage, true);
    }
    FaceAway();
}

}  // namespace Gameplay
