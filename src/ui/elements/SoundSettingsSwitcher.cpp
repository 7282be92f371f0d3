/*
 * Connects one toggle to one of the sound service's two on/off settings, chosen by `_type`.
 * Creation finds the toggle, subscribes the matching handler and loads the service's current
 * value; from then on the handler carries flips to the service, which is looked up afresh at each
 * use.
 */
#include "ui/elements/SoundSettingsSwitcher.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/SoundSystem.h"
#include "framework/startup/BrennicSystems.h"

namespace Gameplay {

namespace {

Brennic::SoundSystem& GetSoundSystem() {
    Brennic::BrennicSystems* systems = Brennic::BrennicSystems::GetInstance();
    // Throwing here lets the callers use the returned reference without a null check of their own.
    if (!systems) throw Engine::InvalidOperationError("The sound switches need the framework's services in the scene");
    return systems->GetSoundSystem();
}

}  // namespace

void SoundSettingsSwitcher::DescribeFields(Engine::Fields<SoundSettingsSwitcher>& fields) {
    fields.Add("_type", &SoundSettingsSwitcher::_type);
}

void SoundSettingsSwitcher::OnCreated() {
    Engine::Toggle* toggle = GetObject().GetComponent<Engine::Toggle>();
    if (!toggle)
        throw Engine::InvalidOperationError(fmt::format("\"{}\" has no Toggle to switch", GetObject().GetName()));
    _thisToggle = toggle;
    // Listening first, as the sheet always did: setting the toggle may write the same value back.
    switch (_type) {
        // Only the handler of the chosen type is subscribed, so flipping a music toggle leaves the
        // effects setting alone.
        case SwitcherType::Music:
            toggle->OnValueChanged.Subscribe(this, &SoundSettingsSwitcher::SwitchMusic);
            toggle->SetIsOn(GetSoundSystem().GetMusicOn());
            break;
        case SwitcherType::Sound:
            toggle->OnValueChanged.Subscribe(this, &SoundSettingsSwitcher::SwitchSound);
            toggle->SetIsOn(GetSoundSystem().GetSoundOn());
            break;
    }
}

// Writes to the service only; a direct call does not move the toggle from here.
void SoundSettingsSwitcher::SwitchSound(bool on) {
    GetSoundSystem().SetSoundOn(on);
}

void SoundSettingsSwitcher::SwitchMusic(bool on) {
    GetSoundSystem().SetMusicOn(on);
}

}  // namespace Gameplay
