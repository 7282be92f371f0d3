#pragma once

#include <string_view>

#include "ui/windows/BasePopup.h"

// "Not Enough Hard Currency": shown on the global event `NotEnoughCurrency`, when the player cannot pay banknotes.
// Buttons: 0 closes; 1 asks for more banknotes (`NeedMoreHardCurrency`, on which the shop opens at its banknotes)
// and closes.
namespace Gameplay {

class NotEnoughHardCurrencyPopup final : public BasePopup {
public:
    static constexpr std::string_view POPUP_NAME = "Not Enough Hard Currency";

    // Finds the popup, wires its buttons and listens for `NotEnoughCurrency`.
    void Initialize() override;
    [[nodiscard]] std::string_view GetPopupName() const override { return POPUP_NAME; }

    // Shown once however often it is asked for, so that its one close clears it from the screen's record.
    void ShowPopup() override;

private:
    void GoToShop();
};

}  // namespace Gameplay
