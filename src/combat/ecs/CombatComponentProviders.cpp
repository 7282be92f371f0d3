/*
 * Fills each combat component once, when its scene object becomes an entity. Most providers look
 * their object up in an injected component table and store the result as a reference, so the
 * systems later reach the scene component itself and not a copy of its values. The exceptions are
 * the combat targets, which start out empty, the materials, which are gathered from the object's
 * renderers, and the attack pattern, which is asked of the object directly.
 */
#include "combat/ecs/CombatComponentProviders.h"

#include "combat/health/Health.h"
#include "combat/objects/EnemyCombatController.h"
#include "combat/objects/UnitCombatController.h"
#include "combat/patterns/IUnitCombatParams.h"
#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "field/units/Unit.h"
#include "ui/animators/EnemyStateEvents.h"
#include "ui/animators/UnitStateEvents.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void CombatTargetsComponentProvider::DescribeFields(Engine::Fields<CombatTargetsComponentProvider>&) {}

void CombatTargetsComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity,
                                                  CombatTargetsComponent& component) {
    // An empty list is what `InCombat` reads as not fighting, so a new entity starts out of
    // combat.
    component.Targets.clear();
    component.CurrentSideType = Utilities::SideType::Center;
}

void EnemyComponentProvider::DescribeFields(Engine::Fields<EnemyComponentProvider>&) {}

void EnemyComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity, EnemyComponent& component) {
    component.EnemyCombatController = _enemyCombatControllerTable->Get(&GetObject());
}

void HealthComponentProvider::DescribeFields(Engine::Fields<HealthComponentProvider>&) {}

void HealthComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity, HealthComponent& component) {
    component.Health = _healthTable->Get(&GetObject());
}

void MaterialsComponentProvider::DescribeFields(Engine::Fields<MaterialsComponentProvider>&) {}

// Static and free of the entity world, so it can be run again on any object; emptying the list
// first keeps materials of an earlier model out of the result. The list gets one entry per
// renderer, in the order the renderers are found.
void MaterialsComponentProvider::CollectMaterials(const Engine::SceneObject& object,
                                                  std::vector<std::shared_ptr<Engine::Material>>& materials) {
    materials.clear();
    std::vector<Engine::MeshRenderer*> renderers;
    object.GetComponentsInChildren(renderers);
    for (Engine::MeshRenderer* renderer : renderers) {
        // Its own copy from now on: a material shared with other objects must not flash with this one.
        static_cast<void>(renderer->GetMaterial());
        // Has to follow `GetMaterial`: only then is the shared material the renderer's own copy.
        // Read before it, the list would hold the material that other objects use too.
        materials.push_back(renderer->GetSharedMaterial());
    }
}

void MaterialsComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity, MaterialsComponent& component) {
    CollectMaterials(GetObject(), component.Value);
}

void UnitComponentProvider::DescribeFields(Engine::Fields<UnitComponentProvider>&) {}

// The three references are found independently, so a missing one leaves the other two usable, and
// a reader has to check each for itself.
void UnitComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity, UnitComponent& component) {
    component.Unit = _unitTable->Get(&GetObject());
    component.CombatController = _unitCombatControllerTable->Get(&GetObject());
    // The pattern is the object's own, not a table's.
    component.CombatParams = Engine::Ref<IUnitCombatParams>(GetObject().GetComponent<IUnitCombatParams>());
}

void UnitAnimationComponentProvider::DescribeFields(Engine::Fields<UnitAnimationComponentProvider>&) {}

void UnitAnimationComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity,
                                                  UnitAnimationComponent& component) {
    component.Events = _unitStateEventsTable->Get(&GetObject());
}

void EnemyAnimationComponentProvider::DescribeFields(Engine::Fields<EnemyAnimationComponentProvider>&) {}

void EnemyAnimationComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity,
                                                   EnemyAnimationComponent& component) {
    component.Events = _enemyStateEventsTable->Get(&GetObject());
}

}  // namespace Gameplay
