#pragma once

#include <string>

#include "data/enums/GridKinds.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "utilities/tables/CachedComponent.h"

// Describes a destroyable to combat and to its labels: whether it growls at the units (`CanAttackBack`), its kind
// for the damage table, and, rebuilt by combat every frame, how many units hit it and how much health they take a
// second. From those come the seconds left of the fight (not a number while nobody attacks) and their label. It
// forwards its object's health changes, and announces the object's end once, when the health first reaches 0.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class TimeUtils;
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class Health;

class EnemyCombatController final : public Utilities::CachedComponent<EnemyCombatController> {
public:
    // In content: {"type": "EnemyCombatController", "CanAttackBack": true, "EnemyType": "Simple"}
    static void DescribeFields(Engine::Fields<EnemyCombatController>& fields);

    [[nodiscard]] bool GetCanAttackBack() const { return _canAttackBack; }
    [[nodiscard]] EnemyType GetEnemyType() const { return _enemyType; }
    [[nodiscard]] int GetUnitsCount() const { return _unitsCount; }
    void SetUnitsCount(int count) { _unitsCount = count; }
    // Health fraction per second.
    [[nodiscard]] float GetDamagePerSeconds() const { return _damagePerSeconds; }
    void SetDamagePerSeconds(float damage) { _damagePerSeconds = damage; }

    // The object's health; 1 without a `Health`.
    [[nodiscard]] float GetProgressLeft() const;
    // Not a number while no unit attacks it.
    [[nodiscard]] double GetSecondsLeft() const;
    [[nodiscard]] std::string GetTimeLeft() const;
    [[nodiscard]] bool IsBeingMined() const { return _unitsCount > 0; }

    Engine::Event<float> OnValueChanged;
    Engine::Event<> OnDispose;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ForwardValueChanged(float value) { OnValueChanged.Invoke(value); }
    void ForwardDispose() { OnDispose.Invoke(); }
    // Leaves the health's end, so that `OnDispose` is raised once.
    void Dispose();

    Engine::Inject<Utilities::TimeUtils> _timeUtils;
    Engine::Inject<Utilities::ComponentTable<Health>> _healthTable;

    bool _canAttackBack = false;
    EnemyType _enemyType = EnemyType::Simple;
    int _unitsCount = 0;
    float _damagePerSeconds = 0;
    Engine::Ref<Health> _health;
};

}  // namespace Gameplay
