/*
 * Connects the tier event of grid objects to the entity world: `Run` subscribes the entities that
 * are not yet tagged, and the handlers add the event component later, at the moment
 * `Entity::SetTier` raises the event.
 */
#include "field/ecs/TierChangeEventSystem.h"

#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "field/entities/Entity.h"

namespace Gameplay {

void TierChangeEventSystem::Run(Engine::EcsSystems& systems) {
    Engine::EcsWorld* world = &systems.GetWorld();
    for (Engine::EcsEntity entity : _unsubscribed) {
        Entity* gridObject = _tierPool->Get(entity).Entity.TryGet();
        if (gridObject) {
            gridObject->OnTierChanged.Subscribe(
                [world, entity, alive = _worldAlive](int) {
                    // The flag is tested first, because `world` is a raw pointer that dangles once
                    // the world is destroyed.
                    if (!*alive || !world->IsAlive(entity)) return;
                    auto& events = world->GetPool<TierChangeEvent>();
                    // Two tier changes before the component is removed leave one event.
                    if (!events.Has(entity)) events.Add(entity);
                },
                gridObject);
        }
        // The tag takes the entity out of the filter, even when its grid object was gone, so that
        // entity is not tried again.
        _subscribedPool->Add(entity);
    }
}

void TierChangeEventSystem::Destroy(Engine::EcsSystems&) {
    *_worldAlive = false;
}

}  // namespace Gameplay
