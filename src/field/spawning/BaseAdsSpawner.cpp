/*
 * Turns a tap into an offer passed to the bridge, and a refusal into removal, both behind the same
 * lock.
 */
#include "field/spawning/BaseAdsSpawner.h"

#include "field/spawning/SpawnerContent.h"
#include "field/spawning/SpawningForAdsBridge.h"
#include "framework/sound/SoundSystem.h"

namespace Gameplay {

void BaseAdsSpawner::Click() {
    if (IsLocked()) return;
    if (!_content) _content = _contentTable->Get(&GetObject());
    _soundSystem->PlaySound(Brennic::Sound::UiButton);
    _spawningForAdsBridge->OnSpawnerClick(*this, _content ? _content->GetType() : SpawnerContentType::None);
}

void BaseAdsSpawner::OnFailure() {
    if (IsLocked()) return;
    // Locked first, so a repeated refusal or a late tap does nothing.
    SetLocked(true);
    Remove();
}

}  // namespace Gameplay
