/*
 * Fills the common components when an entity is initialized. The cell and tier providers store a
 * reference to the object's `Entity`, not a copy of its values, so later changes show through.
 */
#include "field/ecs/CommonComponentProviders.h"

#include "field/entities/Entity.h"

namespace Gameplay {

void SceneObjectComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity, SceneObjectComponent& component) {
    component.Value = Engine::Ref<Engine::SceneObject>(&GetObject());
}

void LevelCellComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity, LevelCellComponent& component) {
    component.Entity = _entitiesTable->Get(&GetObject());
}

void TierComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity, TierComponent& component) {
    component.Entity = _entitiesTable->Get(&GetObject());
}

}  // namespace Gameplay
