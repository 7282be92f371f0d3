#pragma once

#include "engine/core/Ref.h"
#include "field/spawning/BaseSpawner.h"
#include "field/spawning/IAdsSpawner.h"

// The base of the spawners whose content is offered for an advertisement: a tap opens the offer (with the button
// sound), a watched advertisement delivers the content, and a declined offer removes the spawner.
namespace Gameplay {

class SpawnerContent;
class SpawningForAdsBridge;

class BaseAdsSpawner : public BaseSpawner, public IAdsSpawner {
public:
    void Click() override;
    // Empties its cell and goes; nothing once the content is on its way or the offer was declined already.
    void OnFailure() override;

protected:
    BaseAdsSpawner() = default;

private:
    Engine::Inject<SpawningForAdsBridge> _spawningForAdsBridge;
    Engine::Inject<Utilities::ComponentTable<SpawnerContent>> _contentTable;

    Engine::Ref<SpawnerContent> _content;  // its own, found on first use
};

}  // namespace Gameplay
