/*
 * Bridges object events to entity components. Run subscribes callbacks that capture this system
 * and the entity, OnDrag and OnDrop turn them into pool changes, and Destroy undoes the
 * subscriptions. Init must come first, because the callbacks ignore events while the world pointer
 * is null.
 */
#include "field/movement/MovingEcsSystem.h"

#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "field/entities/IMovable.h"

namespace Gameplay {

void MovingEcsSystem::Init(Engine::EcsSystems& systems) {
    _world = &systems.GetWorld();
}

void MovingEcsSystem::Run(Engine::EcsSystems&) {
    for (Engine::EcsEntity entity : _unsubscribedFilter) {
        Engine::Ref<IMovable> movable = _movablePool->Get(entity).Movable;
        // The object is gone already; its entity goes with the next removal of such entities.
        if (!movable) continue;
        Subscription subscription{movable};
        subscription.dragId = movable->GetOnDrag().Subscribe([this, entity] { OnDrag(entity); });
        subscription.dropId =
            movable->GetOnDrop().Subscribe([this, entity](Utilities::SideType side) { OnDrop(entity, side); });
        _subscriptions.push_back(subscription);
        // The tag takes the entity out of the unsubscribed filter; without it the next run would
        // subscribe a second time.
        _subscribedPool->Add(entity);
    }
}

void MovingEcsSystem::Destroy(Engine::EcsSystems&) {
    for (const Subscription& subscription : _subscriptions) {
        // The object may be gone before the systems are, and then there is nothing to unsubscribe
        // from.
        if (IMovable* movable = subscription.movable.TryGet()) {
            movable->GetOnDrag().Unsubscribe(subscription.dragId);
            movable->GetOnDrop().Unsubscribe(subscription.dropId);
        }
    }
    _subscriptions.clear();
    if (_world && !_world->IsDestroyed()) {
        // With the tags removed, these entities match the unsubscribed filter again if the system
        // is started anew.
        for (Engine::EcsEntity entity : _subscribedFilter) _subscribedPool->Del(entity);
    }
    _world = nullptr;
}

bool MovingEcsSystem::IsAlive(Engine::EcsEntity entity) const {
    return _world && !_world->IsDestroyed() && _world->IsAlive(entity);
}

void MovingEcsSystem::OnDrag(Engine::EcsEntity entity) {
    if (!IsAlive(entity)) return;
    _movingEventPool->Ensure(entity);
    _dragEventPool->Ensure(entity);
}

void MovingEcsSystem::OnDrop(Engine::EcsEntity entity, Utilities::SideType sideType) {
    if (!IsAlive(entity)) return;
    _movingEventPool->Del(entity);
    _dropEventPool->Ensure(entity).SideType = sideType;
}

}  // namespace Gameplay
