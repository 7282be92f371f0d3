#pragma once

#include "framework/numbers/BigInteger.h"
#include "tutorial/observers/BaseTutorialObserver.h"

// The second fighter: once the loot lesson was shown and the coins cover a unit, the next parcel is made to hold the
// kind of a tier-1 unit on the grid, so that the two can merge, and the lesson asks the player to buy. Without a
// tier-1 unit, or once either merge lesson started, it gives up and counts as shown.
namespace Utilities {
template <class T>
class ComponentTable;
}

namespace Gameplay {
class Entity;
class IUnitPriceFormula;
class LevelGrid;
class SoftCurrencySystem;
class SpawningSystem;
class Unit;
class UnitPurchaseSystem;
}  // namespace Gameplay

namespace Gameplay::Tutorial {

class Merge1 final : public BaseTutorialObserver {
public:
    [[nodiscard]] std::string_view GetId() const override { return "Merge1"; }
    void Unsubscribe() override;

    void Checking(const Brennic::BigInteger& softCurrencyValue);
    void Process();
    void ForceUnsubscribed();

protected:
    void Subscribe() override;

private:
    Engine::Task<> CoinWaitTask(Engine::CancellationToken token);

    Engine::Inject<SoftCurrencySystem> _softCurrencySystem;
    Engine::Inject<IUnitPriceFormula> _unitPriceFormula;
    Engine::Inject<UnitPurchaseSystem> _unitPurchaseSystem;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<Unit>> _unitTable;
    Engine::Inject<SpawningSystem> _spawningSystem;
    bool _subscribed = false;
    Engine::CancellationSource _cts;
};

}  // namespace Gameplay::Tutorial
