/*
 * Prices the Pills a step lacks and trades banknotes for them on a press. Each offer stores the
 * need and the price, and the press works from those stored figures.
 */
#include "ui/popups/NotEnoughUpgradeCurrencyPopup.h"

#include <functional>
#include <string>
#include <utility>

#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/HardToUpgradeCurrencyConverter.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/views/UiPopup.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

namespace {

enum Label { PillsMissing = 0, BanknotesAsked };

}  // namespace

void NotEnoughUpgradeCurrencyPopup::Initialize() {
    BasePopup::Initialize();
    GetPopup().SetButtonCallbacks({[this] { ClosePopup(); }, [this] { Convert(); }});
    // The system has one callback slot, so any earlier handler is taken out and called first from
    // the new one; assigning directly would silence it. It may be empty, hence the test.
    std::function<void(int)> others = std::move(_upgradeCurrencySystem->OnNeedUpgradeCurrency);
    _upgradeCurrencySystem->OnNeedUpgradeCurrency = [this, others](int need) {
        if (others) others(need);
        ShowPopup(need);
    };
}

void NotEnoughUpgradeCurrencyPopup::ShowPopup(int needUpgradeCurrency) {
    _needUpgradeCurrency = needUpgradeCurrency;
    // Fills both members through its reference parameters. The labels are rewritten even when the
    // popup is already on screen, so a new need replaces the old figures.
    _converter->CalculateNeededHardCurrency(needUpgradeCurrency, _needHardCurrency, _notEnoughUpgradeCurrency);
    Engine::UiPopup& popup = GetPopup();
    popup.SetLabelText(PillsMissing, std::to_string(_notEnoughUpgradeCurrency));
    popup.SetLabelText(BanknotesAsked, std::to_string(_needHardCurrency));
    // Shown once however often it is asked for, so that its one close clears it from the screen's record.
    if (!popup.IsShown() && popup.GetState() != Engine::WindowState::Showing) ShowPopup();
}

void NotEnoughUpgradeCurrencyPopup::Convert() {
    if (_hardCurrencySystem->Enough(_needHardCurrency)) {
        // Receives the whole need, as the price calculation did, not just the missing part.
        _converter->ReplaceHardToUpgradeCurrency(_needUpgradeCurrency);
    } else {
        GetGlobalEvents().Invoke(Brennic::GlobalEventType::NotEnoughCurrency);
    }
    ClosePopup();
}

}  // namespace Gameplay
