/*
 * Turns a click handed over by BaseButton into one sound request.
 */
#include "ui/elements/ButtonSound.h"

#include "framework/sound/SoundSystem.h"

namespace Gameplay {

void ButtonSound::OnClick() {
    _soundSystem->PlaySoundUnscaled(Brennic::Sound::UiButton);
}

}  // namespace Gameplay
