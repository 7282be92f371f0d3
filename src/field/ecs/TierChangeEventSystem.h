#pragma once

#include <memory>

#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/IEcsSystem.h"
#include "field/ecs/CommonComponents.h"

// Mirrors every tier change of a grid object into a `TierChangeEvent` on its entity, for the combat systems. Each
// entity is subscribed once; the handler adds nothing once the world or the entity is gone.
namespace Gameplay {

class TierChangeEventSystem final : public Engine::IEcsSystem {
public:
    void Run(Engine::EcsSystems& systems) override;
    void Destroy(Engine::EcsSystems& systems) override;

private:
    // Shared with every handler: false once the systems, and then the world, are gone.
    std::shared_ptr<bool> _worldAlive = std::make_shared<bool>(true);

    Engine::EcsFilterRef<Engine::Inc<TierComponent>, Engine::Exc<TierChangeSubscribedTag>> _unsubscribed;
    Engine::EcsPoolRef<TierComponent> _tierPool;
    Engine::EcsPoolRef<TierChangeSubscribedTag> _subscribedPool;
};

}  // namespace Gameplay
