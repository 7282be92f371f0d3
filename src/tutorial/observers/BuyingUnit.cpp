/*
 * Steers the first parcel and then follows the coin balance until a unit can be bought. Each
 * balance change may start one delayed check; a check that fails reopens the way for the next
 * change, one that succeeds ends the subscription.
 */
#include "tutorial/observers/BuyingUnit.h"

#include "data/currencies/SoftCurrencySystem.h"
#include "data/formulas/IUnitPriceFormula.h"
#include "field/spawning/SpawningSystem.h"
#include "field/units/UnitPurchaseSystem.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/level/LevelProgress.h"

namespace Gameplay::Tutorial {

void BuyingUnit::Subscribe() {
    if (_levelProgress->GetCurrentLevel() != 0) return;
    _spawningSystem->SetForceUnitType(UnitType::MeleeWithSplash);
    _spawningSystem->SetNeedForceUnitType(true);
    _softCurrencySystem->Subscribe(this, &BuyingUnit::Checking);
    _subscribed = true;
}

void BuyingUnit::Unsubscribe() {
    // `Subscribe` returns early on later levels, so there may be nothing to undo.
    if (!_subscribed) return;
    _subscribed = false;
    _softCurrencySystem->Unsubscribe(this, &BuyingUnit::Checking);
}

void BuyingUnit::Checking(const Brennic::BigInteger& softCurrencyValue) {
    // One wait at a time: balance changes during it are dropped.
    if (_lock) return;
    _lock = true;
    static_cast<void>(CheckingTask(softCurrencyValue));
}

// The balance is taken by value because the task outlives the callback whose reference it came
// from.
Engine::Task<> BuyingUnit::CheckingTask(Brennic::BigInteger softCurrencyValue) {
    uint64_t epoch = GetLevelEpoch();
    co_await WaitWhileMainIsHide({});
    bool affordable =
        softCurrencyValue >= _unitPriceFormula->UnitPrice(_unitPurchaseSystem->GetNumberOfUnitsPurchased());
    if (!IsSameLevel(epoch) || !_subscribed || !affordable) {
        _lock = false;
        co_return;
    }
    Unsubscribe();
    _globalEvents->Invoke(Brennic::GlobalEventType::TutorialBuyingUnit);
}

}  // namespace Gameplay::Tutorial
