/*
 * Gates sounds with one countdown per sound, which `TryPlaySound` sets and `Tick` runs down.
 */
#include "loop/sound/SoundPlayer.h"

#include "data/content/GameSoundSettings.h"
#include "engine/app/Application.h"
#include "framework/sound/SoundSystem.h"

namespace Gameplay {

bool SoundPlayer::TryPlaySound(Brennic::Sound sound) {
    if (sound == Brennic::Sound::ZombieIdle && _startZombieDelayTimer <= START_ZOMBIE_SOUND_DELAY) return false;
    if (auto found = _delayTimers.find(sound); found != _delayTimers.end() && found->second > 0) return false;
    _soundSystem->PlaySoundUnscaled(sound);
    // Set only after playing, so refused requests do not lengthen the wait.
    _delayTimers[sound] = _gameSoundSettings->GetSoundDelay(sound);
    return true;
}

void SoundPlayer::Tick() {
    float deltaTime = Engine::Application::Get().GetTime().GetDeltaTime();
    _startZombieDelayTimer += deltaTime;
    // Only values change, so the walk needs no copy of the keys.
    for (auto& [sound, timer] : _delayTimers) {
        // A timer stops once below zero: 0.01 less a 0.02 frame leaves -0.01, which later frames
        // skip.
        if (timer >= 0) timer -= deltaTime;
    }
}

}  // namespace Gameplay
