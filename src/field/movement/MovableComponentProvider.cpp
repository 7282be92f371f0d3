/*
 * Fills the component once, at entity initialization, by looking up this provider's own scene
 * object in the movable table; there are no content fields to describe.
 */
#include "field/movement/MovableComponentProvider.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/IMovable.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void MovableComponentProvider::DescribeFields(Engine::Fields<MovableComponentProvider>&) {}

void MovableComponentProvider::OnInitialize(Engine::EcsWorld&, Engine::EcsEntity, MovableComponent& component) {
    component.Movable = _movableTable->Get(&GetObject());
}

}  // namespace Gameplay
