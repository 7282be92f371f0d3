#pragma once

#include <unordered_map>

#include "engine/di/Inject.h"
#include "framework/sound/Sound.h"

// Keeps the many sounds of a fight from piling up: each sound, once played, is refused until its minimum interval
// (`GameSoundSettings`) has passed, and the zombies' growl stays silent for the first seconds of play. The intervals
// run only in frames of play (`Tick`), so they stand still in a pause, a loading, a tutorial stop and an
// advertisement. It lives as long as the game scene: a level change does not silence the growl again.
namespace Brennic {
class SoundSystem;
}  // namespace Brennic

namespace Gameplay {

class GameSoundSettings;

class SoundPlayer final {
public:
    static constexpr float START_ZOMBIE_SOUND_DELAY = 5.0f;

    // Plays `sound` unless it is held back; answers whether it played.
    bool TryPlaySound(Brennic::Sound sound);
    // One frame of play.
    void Tick();

private:
    Engine::Inject<Brennic::SoundSystem> _soundSystem;
    Engine::Inject<GameSoundSettings> _gameSoundSettings;

    std::unordered_map<Brennic::Sound, float> _delayTimers;
    float _startZombieDelayTimer = 0;
};

}  // namespace Gameplay
