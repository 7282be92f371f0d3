#pragma once

#include "data/enums/CardType.h"
#include "data/enums/GridKinds.h"
#include "engine/di/Inject.h"
#include "framework/numbers/BigInteger.h"

// The coins a factory earns in one production cycle: its resource's base income, times its tier, times the
// multiplier of the tier's band, times the income factor of its required card and that of `Manufacture`, each at
// its tier and each only while the player has the card (a factory that requires `Manufacture` counts it twice).
// Exact integers.
namespace Gameplay {

class CardsBalanceSettings;
class CardsController;
class MineBalanceSettings;

class MineIncomeCalculator final {
public:
    [[nodiscard]] Brennic::BigInteger GetIncomeValue(SpecialResourceType type, CardType requiredMineCard,
                                                     int tier) const;

private:
    // The card's factor at its tier; 1 while the card is not opened.
    [[nodiscard]] int GetCardFactor(CardType card) const;

    Engine::Inject<MineBalanceSettings> _mineBalanceSettings;
    Engine::Inject<CardsController> _cardsController;
    Engine::Inject<CardsBalanceSettings> _cardsBalanceSettings;
};

}  // namespace Gameplay
