/*
 * Links an object's health to combat and its labels. On start the controller finds the object's
 * `Health` and subscribes to its events, passing them on through its own. The progress, seconds
 * and label getters build on one another: the label formats the seconds, which divide the health
 * left by the damage rate that combat sets.
 */
#include "combat/objects/EnemyCombatController.h"

#include <limits>

#include "combat/health/Health.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "utilities/formatting/TimeUtils.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void EnemyCombatController::DescribeFields(Engine::Fields<EnemyCombatController>& fields) {
    fields.Add("CanAttackBack", &EnemyCombatController::_canAttackBack);
    fields.Add("EnemyType", &EnemyCombatController::_enemyType);
}

float EnemyCombatController::GetProgressLeft() const {
    const Health* health = _health.TryGet();
    // Before the object starts (a restored level is fought over its time away first) the health is looked up.
    Engine::Ref<Health> found;
    if (!health && _healthTable.IsInjected()) {
        found = _healthTable->Get(&GetObject());
        health = found.TryGet();
    }
    return health ? health->GetCurrentValue() : 1.0f;
}

double EnemyCombatController::GetSecondsLeft() const {
    // Tested before the division, because the rate means nothing without attackers.
    if (_unitsCount == 0) return std::numeric_limits<double>::quiet_NaN();
    // With 0.5 health left and a rate of 0.1 per second this gives 5 seconds.
    return static_cast<double>(GetProgressLeft()) / static_cast<double>(_damagePerSeconds);
}

std::string EnemyCombatController::GetTimeLeft() const {
    return _timeUtils->CombatLeft(GetSecondsLeft());
}

void EnemyCombatController::OnStarted() {
    _health = _healthTable->Get(&GetObject());
    Health* health = _health.TryGet();
    // An object without a health raises neither event, and its progress reads 1.
    if (!health) return;
    health->OnValueChanged.Subscribe(this, &EnemyCombatController::ForwardValueChanged);
    health->OnDispose.Subscribe(this, &EnemyCombatController::ForwardDispose);
    // Subscribed after the forwarder, since `Dispose` empties the very event that the forwarder
    // raises.
    health->OnDispose.Subscribe(this, &EnemyCombatController::Dispose);
}

// The value subscription stays in place here; `OnDestroyed` removes it.
void EnemyCombatController::Dispose() {
    if (Health* health = _health.TryGet()) {
        health->OnDispose.Unsubscribe(this, &EnemyCombatController::ForwardDispose);
        health->OnDispose.Unsubscribe(this, &EnemyCombatController::Dispose);
    }
    OnDispose.Clear();
}

// Also covers an object destroyed before its health ran out, when `Dispose` has not run.
void EnemyCombatController::OnDestroyed() {
    if (Health* health = _health.TryGet()) {
        health->OnValueChanged.Unsubscribe(this, &EnemyCombatController::ForwardValueChanged);
        health->OnDispose.Unsubscribe(this, &EnemyCombatController::ForwardDispose);
        health->OnDispose.Unsubscribe(this, &EnemyCombatController::Dispose);
    }
    CachedComponent::OnDestroyed();
}

}  // namespace Gameplay
