/*
 * Checks each entity's reference to its scene object and deletes the entity once that reference is
 * empty.
 */
#include "field/ecs/AutoremoveEntitiesSystem.h"

#include "engine/ecs/EcsSystems.h"

namespace Gameplay {

void AutoremoveEntitiesSystem::Run(Engine::EcsSystems& systems) {
    for (Engine::EcsEntity entity : _objects) {
        if (!_objectPool->Get(entity).Value) systems.GetWorld().DelEntity(entity);
    }
}

}  // namespace Gameplay
