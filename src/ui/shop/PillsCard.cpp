/*
 * Exchanges banknotes for Pills within a single press. Check, gain and payment follow each other
 * without a wait, so the card needs no lock of the kind the paid chest keeps.
 */
#include "ui/shop/PillsCard.h"

#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/content/Fields.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

void PillsCard::DescribeFields(Engine::Fields<PillsCard>& fields) {
    // The key matches the member's spelling, and content must use it exactly.
    fields.Add("upgradeCurrencyRefard", &PillsCard::_upgradeCurrencyRefard);
    fields.Add("needHardCurrency", &PillsCard::_needHardCurrency);
}

void PillsCard::OnClick() {
    if (!_hardCurrencySystem->Enough(_needHardCurrency)) {
        _globalEventsSystem->Invoke(Brennic::GlobalEventType::NotEnoughCurrency);
        return;
    }
    _upgradeCurrencySystem->Add(_upgradeCurrencyRefard);
    _hardCurrencySystem->Take(_needHardCurrency);
}

}  // namespace Gameplay
