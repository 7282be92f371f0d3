#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ecs/EcsEntity.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/IEcsSystem.h"
#include "field/ecs/CommonComponents.h"
#include "field/movement/MovingEventSubscribed.h"

// Mirrors drag and drop into the entity world, so that combat sees what moves: each run it subscribes to the movable
// of every entity not yet bridged. A drag gives the entity `MovingEvent` and `DragEvent`; a drop takes `MovingEvent`
// away and gives `DropEvent` with the side the object attacks toward. The events of an entity that is gone, or of a
// world that was destroyed, change nothing. Destroying the systems removes every subscription this one made.
namespace Gameplay {

class MovingEcsSystem final : public Engine::IEcsSystem {
public:
    void Init(Engine::EcsSystems& systems) override;
    void Run(Engine::EcsSystems& systems) override;
    void Destroy(Engine::EcsSystems& systems) override;

private:
    struct Subscription {
        Engine::Ref<IMovable> movable;
        int dragId = 0;
        int dropId = 0;
    };

    void OnDrag(Engine::EcsEntity entity);
    void OnDrop(Engine::EcsEntity entity, Utilities::SideType sideType);
    [[nodiscard]] bool IsAlive(Engine::EcsEntity entity) const;

    Engine::EcsPoolRef<MovableComponent> _movablePool;
    Engine::EcsPoolRef<MovingEvent> _movingEventPool;
    Engine::EcsPoolRef<MovingEventSubscribed> _subscribedPool;
    Engine::EcsPoolRef<DragEvent> _dragEventPool;
    Engine::EcsPoolRef<DropEvent> _dropEventPool;
    Engine::EcsFilterRef<Engine::Inc<MovableComponent>, Engine::Exc<MovingEventSubscribed>> _unsubscribedFilter;
    Engine::EcsFilterRef<Engine::Inc<MovableComponent, MovingEventSubscribed>> _subscribedFilter;

    Engine::EcsWorld* _world = nullptr;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Gameplay
