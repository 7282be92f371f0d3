#pragma once

#include "framework/numbers/BigInteger.h"
#include "tutorial/observers/BaseTutorialObserver.h"

// The first purchase, on the first level only: the next unpacked parcel holds a brawler, and once the coins reach a
// unit's price (and the main view is free) the buying lesson is asked for. It stands for the loot lesson's id, so it
// listens at every start until the loot lesson was shown.
namespace Gameplay {
class IUnitPriceFormula;
class LevelProgress;
class SoftCurrencySystem;
class SpawningSystem;
class UnitPurchaseSystem;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class BuyingUnit final : public BaseTutorialObserver {
public:
    [[nodiscard]] std::string_view GetId() const override { return "CollectingLoot"; }
    void Unsubscribe() override;

    void Checking(const Brennic::BigInteger& softCurrencyValue);

protected:
    void Subscribe() override;

private:
    Engine::Task<> CheckingTask(Brennic::BigInteger softCurrencyValue);

    Engine::Inject<SoftCurrencySystem> _softCurrencySystem;
    Engine::Inject<IUnitPriceFormula> _unitPriceFormula;
    Engine::Inject<SpawningSystem> _spawningSystem;
    Engine::Inject<UnitPurchaseSystem> _unitPurchaseSystem;
    Engine::Inject<LevelProgress> _levelProgress;
    bool _lock = false;
    bool _subscribed = false;
};

}  // namespace Gameplay::Tutorial
