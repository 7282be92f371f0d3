/*
 * Ties a global event to a popup window, with one handler that opens it unless it is already up.
 */
#include "ui/popups/ThereAreInactiveMinesPopup.h"

#include "engine/views/UiPopup.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

void ThereAreInactiveMinesPopup::Initialize() {
    BasePopup::Initialize();
    GetPopup().SetButtonCallbacks({[this] { ClosePopup(); }});
    GetGlobalEvents().Subscribe(Brennic::GlobalEventType::ThereAreInactiveMines, this,
                                &ThereAreInactiveMinesPopup::OnThereAreInactiveMines);
}

void ThereAreInactiveMinesPopup::OnThereAreInactiveMines() {
    const Engine::WindowState state = GetPopup().GetState();
    // `Showing` counts as up too, so an event during the opening does not start it again.
    if (state == Engine::WindowState::Showing || state == Engine::WindowState::Shown) return;
    ShowPopup();
}

}  // namespace Gameplay
