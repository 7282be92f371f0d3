#pragma once

#include "data/enums/GridKinds.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

// Hands a tapped advertisement spawner to the offer popup: the popup listens to `OnNeedShowView`, then reads the
// spawner and what it holds. The spawner is kept as a reference, so one that is gone by then reads as null.
namespace Gameplay {

class IAdsSpawner;

class SpawningForAdsBridge final {
public:
    void OnSpawnerClick(IAdsSpawner& adsSpawner, SpawnerContentType contentType);

    // The spawner last tapped; null when none was, or it is gone.
    [[nodiscard]] IAdsSpawner* GetAdsSpawner() const { return _adsSpawner.TryGet(); }
    [[nodiscard]] SpawnerContentType GetContentType() const { return _contentType; }

    Engine::Event<> OnNeedShowView;

private:
    Engine::Ref<IAdsSpawner> _adsSpawner;
    SpawnerContentType _contentType = SpawnerContentType::None;
};

}  // namespace Gameplay
