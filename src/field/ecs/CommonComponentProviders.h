#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/ComponentProvider.h"
#include "field/ecs/CommonComponents.h"
#include "utilities/tables/ComponentTable.h"

// The providers of the common entity components, put on a grid object's template beside its conversion marker:
// the scene object itself, and the cell and tier that read through to the object's `Entity`.
namespace Gameplay {

class Entity;

class SceneObjectComponentProvider final : public Engine::ComponentProvider<SceneObjectComponent> {
protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, SceneObjectComponent& component) override;
};

class LevelCellComponentProvider final : public Engine::ComponentProvider<LevelCellComponent> {
protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, LevelCellComponent& component) override;

private:
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
};

class TierComponentProvider final : public Engine::ComponentProvider<TierComponent> {
protected:
    void OnInitialize(Engine::EcsWorld& world, Engine::EcsEntity entity, TierComponent& component) override;

private:
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
};

}  // namespace Gameplay
