#pragma once

#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/IEcsSystem.h"
#include "field/ecs/CommonComponents.h"

// First in every run: deletes the entities whose scene object has been destroyed, so no later system reads one.
namespace Gameplay {

class AutoremoveEntitiesSystem final : public Engine::IEcsSystem {
public:
    void Run(Engine::EcsSystems& systems) override;

private:
    Engine::EcsFilterRef<Engine::Inc<SceneObjectComponent>> _objects;
    Engine::EcsPoolRef<SceneObjectComponent> _objectPool;
};

}  // namespace Gameplay
