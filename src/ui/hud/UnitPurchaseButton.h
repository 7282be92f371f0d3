#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "framework/numbers/BigInteger.h"
#include "ui/elements/BaseButton.h"

// The buy-unit button: it shows the price of the next unit in its short form, the tier bought units have now, and
// on a bar the purchases made toward the next tier, and buys a unit when pressed. It can be pressed only while the
// coins cover the price and the units on the field are fewer than the limit; it looks again whenever the coins, the
// purchases or the unit count change, and a tenth of a second of game time after the cards change (a card can
// raise the limit, which its calculator learns from the same announcement). A button made with its scene draws again
// when it starts, once the scene's services have started and the limit is known.
namespace Engine {
class ProgressBar;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class CardsController;
class QuantitativeUnitSettings;
class SoftCurrencySystem;
class UnitPurchaseSystem;
class UnitsController;

class UnitPurchaseButton final : public BaseButton {
public:
    static constexpr double CardsChangeDelay = 0.1;  // seconds of game time

    static void DescribeFields(Engine::Fields<UnitPurchaseButton>& fields);

protected:
    void Initialize() override;
    void OnClick() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Redraw();
    void RefreshInteractable();
    void OnCoinsChanged(const Brennic::BigInteger& coins);
    void OnUnitsCountChanged(int count);
    void OnCardsChanged();
    Engine::Task<> RefreshAfterCardsChange();

    Engine::Inject<UnitPurchaseSystem> _unitPurchaseSystem;
    Engine::Inject<SoftCurrencySystem> _softCurrencySystem;
    Engine::Inject<QuantitativeUnitSettings> _quantitativeUnitSettings;
    Engine::Inject<UnitsController> _unitsController;
    Engine::Inject<CardsController> _cardsController;
    Engine::Ref<Engine::Text> _tierText;
    Engine::Ref<Engine::ProgressBar> _tierProgressor;
    Engine::Ref<Engine::Text> _priceText;
    bool _subscribed = false;
};

}  // namespace Gameplay
