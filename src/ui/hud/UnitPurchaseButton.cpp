/*
 * Keeps the buy button in step with purchases, coins, units and cards. `Initialize` checks the
 * content's references, subscribes and draws; a purchase redraws everything, while the other three
 * announcements only decide again whether the button can be pressed. A press goes straight to
 * `UnitPurchaseSystem`, and the click itself draws nothing.
 */
#include "ui/hud/UnitPurchaseButton.h"

#include <fmt/format.h>

#include "data/cards/CardsController.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/views/ProgressBar.h"
#include "field/units/UnitPurchaseSystem.h"
#include "field/units/UnitsController.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay {

void UnitPurchaseButton::DescribeFields(Engine::Fields<UnitPurchaseButton>& fields) {
    fields.Add("tierText", &UnitPurchaseButton::_tierText);
    fields.Add("tierProgressor", &UnitPurchaseButton::_tierProgressor);
    fields.Add("priceText", &UnitPurchaseButton::_priceText);
}

void UnitPurchaseButton::Initialize() {
    // Names the first missing reference in this order: with `tierText` and `priceText` both unset,
    // the error mentions `tierText`. The check precedes the subscriptions, so after a throw
    // `_subscribed` is still false and `OnDestroyed` has nothing to undo.
    const char* missing = !_tierText         ? "tierText"
                          : !_tierProgressor ? "tierProgressor"
                          : !_priceText      ? "priceText"
                                             : nullptr;
    if (missing)
        throw Engine::InvalidOperationError(
            fmt::format("The buy button \"{}\" has no {} set", GetObject().GetName(), missing));
    // The bar is measured in purchases, which lets `Redraw` pass the tier progress without scaling
    // it.
    _tierProgressor->SetMaximum(static_cast<float>(_quantitativeUnitSettings->numberOfUnitsBeforeIncreasingTier), true);
    _unitPurchaseSystem->OnNumberChanged.Subscribe(this, &UnitPurchaseButton::Redraw);
    _softCurrencySystem->Subscribe(this, &UnitPurchaseButton::OnCoinsChanged);
    _unitsController->OnCountChange.Subscribe(this, &UnitPurchaseButton::OnUnitsCountChanged);
    _cardsController->OnCardsChanged.Subscribe(this, &UnitPurchaseButton::OnCardsChanged);
    _subscribed = true;
    Redraw();
}

void UnitPurchaseButton::OnClick() {
    _unitPurchaseSystem->Purchase();
}

void UnitPurchaseButton::OnStarted() {
    Redraw();
}

void UnitPurchaseButton::OnDestroyed() {
    // Each subscription made in `Initialize` needs its counterpart below; a new one has to be
    // added in both places.
    if (!_subscribed) return;
    _unitPurchaseSystem->OnNumberChanged.Unsubscribe(this, &UnitPurchaseButton::Redraw);
    _softCurrencySystem->Unsubscribe(this, &UnitPurchaseButton::OnCoinsChanged);
    _unitsController->OnCountChange.Unsubscribe(this, &UnitPurchaseButton::OnUnitsCountChanged);
    _cardsController->OnCardsChanged.Unsubscribe(this, &UnitPurchaseButton::OnCardsChanged);
}

void UnitPurchaseButton::Redraw() {
    _priceText->SetText(Utilities::BigIntegerExtensions::ToShortString(_unitPurchaseSystem->GetUnitPrice()));
    _tierText->SetText(fmt::format("{}", _unitPurchaseSystem->GetCurrentTier()));
    _tierProgressor->SetValue(static_cast<float>(_unitPurchaseSystem->GetCurrentTierProgress()));
    // The price may have moved with the purchase, so the coins are compared again here even if the
    // balance announced nothing.
    RefreshInteractable();
}

void UnitPurchaseButton::RefreshInteractable() {
    bool affordable = _softCurrencySystem->Enough(_unitPurchaseSystem->GetUnitPrice());
    // The comparison is strict: with a limit of 10, nine units leave room and ten do not, however
    // many coins there are.
    bool roomForUnit = _unitsController->GetUnitsCount() < _unitsController->GetMaximumUnitsCount();
    GetButton().SetInteractable(affordable && roomForUnit);
}

void UnitPurchaseButton::OnCoinsChanged(const Brennic::BigInteger& coins) {
    (void)coins;
    // The announced balance is not used, as `Enough` asks the currency system itself.
    RefreshInteractable();
}

void UnitPurchaseButton::OnUnitsCountChanged(int count) {
    (void)count;
    RefreshInteractable();
}

void UnitPurchaseButton::OnCardsChanged() {
    (void)RefreshAfterCardsChange();
}

// Runs detached from the announcement. Several card changes in a row each start their own wait,
// and each one reads the price, coins and limit as they are when it ends.
Engine::Task<> UnitPurchaseButton::RefreshAfterCardsChange() {
    co_await Engine::Delay(CardsChangeDelay);
    // The button can be destroyed during the wait, and then there is nothing left to refresh.
    if (IsDestroyed()) co_return;
    RefreshInteractable();
}

}  // namespace Gameplay
