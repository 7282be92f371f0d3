#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "data/enums/GridKinds.h"
#include "engine/core/Ref.h"
#include "engine/ecs/EcsEntity.h"
#include "utilities/sides/SideType.h"

// The entity components of combat. The records that read through to a scene component keep a reference to it, so
// the entity world and the scene never disagree about a health or a target. An entity handle held here is alive while
// its world holds the entity (`EcsWorld::IsAlive`); the default handle never is. A target is living when its handle
// is alive and its entity carries no `DeathEvent`.
namespace Engine {
class Material;
}  // namespace Engine

namespace Gameplay {

class EnemyCombatController;
class EnemyStateEvents;
class Health;
class IUnitCombatParams;
class Unit;
class UnitCombatController;
class UnitStateEvents;

struct UnitComponent {
    Engine::Ref<Gameplay::Unit> Unit;
    Engine::Ref<UnitCombatController> CombatController;
    Engine::Ref<IUnitCombatParams> CombatParams;

    // The cell of the main target, read and written through to the combat controller; none without a controller.
    [[nodiscard]] std::optional<glm::ivec2> GetBaseCombatTarget() const;
    void SetBaseCombatTarget(std::optional<glm::ivec2> coordinate) const;
};

struct EnemyComponent {
    Engine::Ref<Gameplay::EnemyCombatController> EnemyCombatController;

    [[nodiscard]] EnemyType GetType() const;
    [[nodiscard]] bool GetCanAttackBack() const;
    [[nodiscard]] int GetUnitsCount() const;
    void SetUnitsCount(int count) const;
    // Health per second that the units take from it this frame.
    [[nodiscard]] float GetDamageFromUnitsPerSeconds() const;
    void SetDamageFromUnitsPerSeconds(float damage) const;
};

struct HealthComponent {
    Engine::Ref<Gameplay::Health> Health;

    [[nodiscard]] float GetValue() const;
    void SetValue(float value) const;
};

struct CombatTargetsComponent {
    // The destroyable the unit attacks; what it damages is `Targets`, which need not contain it (an archer).
    Engine::EcsEntity MainTarget;
    std::vector<Engine::EcsEntity> Targets;
    Utilities::SideType CurrentSideType = Utilities::SideType::Center;

    [[nodiscard]] bool InCombat() const { return !Targets.empty(); }
};

// The object's own material instances (`MeshRenderer::GetMaterial`), for the outline flash; rebuilt when a unit's
// model changes.
struct MaterialsComponent {
    std::vector<std::shared_ptr<Engine::Material>> Value;
};

struct UnitAnimationComponent {
    Engine::Ref<UnitStateEvents> Events;
};

struct EnemyAnimationComponent {
    Engine::Ref<EnemyStateEvents> Events;
};

// A destroyable whose health ran out; never removed, and every combat filter leaves it out.
struct DeathEvent {};
// A unit whose attack reached its hit frame; removed once its targets have flashed.
struct HitEvent {};
// A destroyable whose outline flash is running.
struct OutlineEvent {};

}  // namespace Gameplay
