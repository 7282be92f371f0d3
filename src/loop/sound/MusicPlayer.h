#pragma once

#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"

// Starts the game's one calm tune, looping, when the game scene's services start. Nothing else starts music, and a
// level change leaves the tune playing.
namespace Brennic {
class SoundSystem;
}  // namespace Brennic

namespace Gameplay {

class MusicPlayer final : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    Engine::Inject<Brennic::SoundSystem> _soundSystem;
};

}  // namespace Gameplay
