/*
 * The accessors of the combat components, which hold no values of their own: each call resolves
 * the reference to the scene component and reads or writes there. When that component is gone, a
 * getter returns a neutral default and a setter does nothing, so callers need no check of their
 * own.
 */
#include "combat/ecs/CombatComponents.h"

#include "combat/health/Health.h"
#include "combat/objects/EnemyCombatController.h"
#include "combat/objects/UnitCombatController.h"

namespace Gameplay {

// None has two causes that the caller cannot tell apart: no controller, or a controller without a
// target.
std::optional<glm::ivec2> UnitComponent::GetBaseCombatTarget() const {
    const UnitCombatController* controller = CombatController.TryGet();
    return controller ? controller->GetCombatTarget() : std::nullopt;
}

// Const because only the controller changes, not this record; a copy of the component therefore
// writes to the same place.
void UnitComponent::SetBaseCombatTarget(std::optional<glm::ivec2> coordinate) const {
    if (UnitCombatController* controller = CombatController.TryGet()) controller->SetCombatTarget(coordinate);
}

// A destroyable whose controller is gone reads as a plain enemy that nobody attacks.
EnemyType EnemyComponent::GetType() const {
    // The member `EnemyCombatController` hides the class of that name in here, hence the
    // `Gameplay::` before the type.
    const Gameplay::EnemyCombatController* controller = EnemyCombatController.TryGet();
    return controller ? controller->GetEnemyType() : EnemyType::Simple;
}

bool EnemyComponent::GetCanAttackBack() const {
    const Gameplay::EnemyCombatController* controller = EnemyCombatController.TryGet();
    return controller && controller->GetCanAttackBack();
}

int EnemyComponent::GetUnitsCount() const {
    const Gameplay::EnemyCombatController* controller = EnemyCombatController.TryGet();
    return controller ? controller->GetUnitsCount() : 0;
}

void EnemyComponent::SetUnitsCount(int count) const {
    if (Gameplay::EnemyCombatController* controller = EnemyCombatController.TryGet()) controller->SetUnitsCount(count);
}

float EnemyComponent::GetDamageFromUnitsPerSeconds() const {
    const Gameplay::EnemyCombatController* controller = EnemyCombatController.TryGet();
    return controller ? controller->GetDamagePerSeconds() : 0.0f;
}

void EnemyComponent::SetDamageFromUnitsPerSeconds(float damage) const {
    if (Gameplay::EnemyCombatController* controller = EnemyCombatController.TryGet())
        controller->SetDamagePerSeconds(damage);
}

// Without its `Health` the object reads as whole and takes no writes.
float HealthComponent::GetValue() const {
    // The default of 1 also keeps such an object out of `DeathSystem`, which marks only what has
    // run out of health.
    const Gameplay::Health* health = Health.TryGet();
    return health ? health->GetCurrentValue() : 1.0f;
}

void HealthComponent::SetValue(float value) const {
    if (Gameplay::Health* health = Health.TryGet()) health->SetCurrentValue(value);
}

}  // namespace Gameplay
