/*
 * Opens the settings popup on request and closes it from either button, leaving the rest to the
 * base class.
 */
#include "ui/popups/SettingsPopup.h"

#include "engine/views/UiPopup.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

void SettingsPopup::Initialize() {
    BasePopup::Initialize();
    GetPopup().SetButtonCallbacks({[this] { ClosePopup(); }, [this] { ClosePopup(); }});
    GetGlobalEvents().Subscribe(Brennic::GlobalEventType::NeedOpenSettings, this, &SettingsPopup::OnNeedOpenSettings);
}

void SettingsPopup::OnNeedOpenSettings() {
    // A popup that is hiding passes this test, so a request made then shows it again.
    const Engine::WindowState state = GetPopup().GetState();
    if (state == Engine::WindowState::Showing || state == Engine::WindowState::Shown) return;
    ShowPopup();
}

}  // namespace Gameplay
