/*
 * Stores the tapped spawner and its content type before raising the event, so listeners read
 * current values.
 */
#include "field/spawning/SpawningForAdsBridge.h"

#include "field/spawning/IAdsSpawner.h"

namespace Gameplay {

void SpawningForAdsBridge::OnSpawnerClick(IAdsSpawner& adsSpawner, SpawnerContentType contentType) {
    _adsSpawner = Engine::Ref<IAdsSpawner>(&adsSpawner);
    _contentType = contentType;
    OnNeedShowView.Invoke();
}

}  // namespace Gameplay
