/*
 * Asks the sound system for looping main music during service initialization.
 */
#include "loop/sound/MusicPlayer.h"

#include "framework/sound/Music.h"
#include "framework/sound/SoundSystem.h"

namespace Gameplay {

void MusicPlayer::Initialize() {
    _soundSystem->PlayMusic(Brennic::Music::Main, true);
}

}  // namespace Gameplay
