/*
 * Lets content choose a sound that the object's destruction plays, subject to the game state.
 */
#include "loop/sound/DestroySound.h"

#include "data/enums/PlayKinds.h"
#include "engine/content/Fields.h"
#include "framework/sound/SoundSystem.h"
#include "loop/state/GameStateController.h"

namespace Gameplay {

void DestroySound::DescribeFields(Engine::Fields<DestroySound>& fields) {
    fields.Add("_sound", &DestroySound::_sound);
}

void DestroySound::OnDestroyed() {
    // An object whose content sets no sound keeps `None` and stays silent.
    if (_sound == Brennic::Sound::None) return;
    if (_gameStateController->GetCurrentState() != GameplayStateType::Process) return;
    _soundSystem->PlaySoundUnscaled(_sound);
}

}  // namespace Gameplay
