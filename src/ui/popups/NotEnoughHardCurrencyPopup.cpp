/*
 * Answers a failed banknote payment with a popup that leads to the shop; opening and closing are
 * left to the base class, and the presses only raise events or close.
 */
#include "ui/popups/NotEnoughHardCurrencyPopup.h"

#include "engine/views/UiPopup.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

void NotEnoughHardCurrencyPopup::Initialize() {
    BasePopup::Initialize();
    GetPopup().SetButtonCallbacks({[this] { ClosePopup(); }, [this] { GoToShop(); }});
    GetGlobalEvents().Subscribe(Brennic::GlobalEventType::NotEnoughCurrency, this,
                                &NotEnoughHardCurrencyPopup::ShowPopup);
}

void NotEnoughHardCurrencyPopup::ShowPopup() {
    Engine::UiPopup& popup = GetPopup();
    // `Showing` is tested as well, so a request that arrives while the popup is still appearing is
    // dropped too.
    if (popup.IsShown() || popup.GetState() == Engine::WindowState::Showing) return;
    BasePopup::ShowPopup();
}

void NotEnoughHardCurrencyPopup::GoToShop() {
    GetGlobalEvents().Invoke(Brennic::GlobalEventType::NeedMoreHardCurrency);
    ClosePopup();
}

}  // namespace Gameplay
