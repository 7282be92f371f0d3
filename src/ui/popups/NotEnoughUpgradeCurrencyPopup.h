#pragma once

#include <string_view>

#include "engine/di/Inject.h"
#include "ui/windows/BasePopup.h"

// "Not Enough Upgrade Currency": offered when the player cannot pay the Pills of a step
// (`UpgradeCurrencySystem::OnNeedUpgradeCurrency`), it sells the missing Pills for banknotes. Labels: 0 the Pills
// missing, 1 the banknotes they cost. Buttons: 0 closes; 1 buys them when the banknotes cover the price, and
// otherwise offers more banknotes (the global event `NotEnoughCurrency`); either way it closes. The step that was
// short is not taken for the player: they press it again.
namespace Gameplay {

class HardCurrencySystem;
class HardToUpgradeCurrencyConverter;
class UpgradeCurrencySystem;

class NotEnoughUpgradeCurrencyPopup final : public BasePopup {
public:
    static constexpr std::string_view POPUP_NAME = "Not Enough Upgrade Currency";

    // Finds the popup, wires its buttons and takes the offers.
    void Initialize() override;
    [[nodiscard]] std::string_view GetPopupName() const override { return POPUP_NAME; }

    using BasePopup::ShowPopup;
    // Works out the price of the Pills missing for `needUpgradeCurrency` and shows it.
    void ShowPopup(int needUpgradeCurrency);

private:
    void Convert();

    Engine::Inject<UpgradeCurrencySystem> _upgradeCurrencySystem;
    Engine::Inject<HardCurrencySystem> _hardCurrencySystem;
    Engine::Inject<HardToUpgradeCurrencyConverter> _converter;

    int _needUpgradeCurrency = 0;
    int _needHardCurrency = 0;
    int _notEnoughUpgradeCurrency = 0;
};

}  // namespace Gameplay
