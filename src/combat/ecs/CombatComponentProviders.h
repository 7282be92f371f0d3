#pragma once

#include <memory>
#include <vector>

#include "combat/ecs/CombatComponents.h"
#include "engine/di/Inject.h"
#include "engine/ecs/ComponentProvider.h"

// The providers of the combat components, put on a unit's or a destroyable's template beside its conversion marker.
// Each fills its component from the object's own scene components when the object becomes an entity; one whose scene
// component is missing leaves an empty reference, which the systems pass over.
namespace Engine {
class Material;
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

// No targets yet, attacking toward no side.
class CombatTargetsComponentProvider final : public Engine::ComponentProvider<CombatTargetsComponent> {
public:
    // In content: {"type": "CombatTargetsComponentProvider"}
    static void DescribeFields(Engine::Fields<CombatTargetsComponentProvider>& fields);

protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, CombatTargetsComponent& component) override;
};

class EnemyComponentProvider final : public Engine::ComponentProvider<EnemyComponent> {
public:
    static void DescribeFields(Engine::Fields<EnemyComponentProvider>& fields);

protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, EnemyComponent& component) override;

private:
    Engine::Inject<Utilities::ComponentTable<EnemyCombatController>> _enemyCombatControllerTable;
};

class HealthComponentProvider final : public Engine::ComponentProvider<HealthComponent> {
public:
    static void DescribeFields(Engine::Fields<HealthComponentProvider>& fields);

protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, HealthComponent& component) override;

private:
    Engine::Inject<Utilities::ComponentTable<Health>> _healthTable;
};

// The material of every renderer on the object and its active descendants, renderer by renderer, each renderer made
// the owner of its material first, so that a flash outlines this object alone.
class MaterialsComponentProvider final : public Engine::ComponentProvider<MaterialsComponent> {
public:
    static void DescribeFields(Engine::Fields<MaterialsComponentProvider>& fields);

    // Fills `materials`, emptied first, from `object` as above; also what a unit's new model is read with.
    static void CollectMaterials(const Engine::SceneObject& object,
                                 std::vector<std::shared_ptr<Engine::Material>>& materials);

protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, MaterialsComponent& component) override;
};

// The unit, its combat controller and its own attack pattern.
class UnitComponentProvider final : public Engine::ComponentProvider<UnitComponent> {
public:
    static void DescribeFields(Engine::Fields<UnitComponentProvider>& fields);

protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, UnitComponent& component) override;

private:
    Engine::Inject<Utilities::ComponentTable<Unit>> _unitTable;
    Engine::Inject<Utilities::ComponentTable<UnitCombatController>> _unitCombatControllerTable;
};

class UnitAnimationComponentProvider final : public Engine::ComponentProvider<UnitAnimationComponent> {
public:
    static void DescribeFields(Engine::Fields<UnitAnimationComponentProvider>& fields);

protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, UnitAnimationComponent& component) override;

private:
    Engine::Inject<Utilities::ComponentTable<UnitStateEvents>> _unitStateEventsTable;
};

class EnemyAnimationComponentProvider final : public Engine::ComponentProvider<EnemyAnimationComponent> {
public:
    static void DescribeFields(Engine::Fields<EnemyAnimationComponentProvider>& fields);

protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, EnemyAnimationComponent& component) override;

private:
    Engine::Inject<Utilities::ComponentTable<EnemyStateEvents>> _enemyStateEventsTable;
};

}  // namespace Gameplay
