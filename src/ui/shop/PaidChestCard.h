#pragma once

#include "data/enums/EconomyKinds.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "ui/elements/BaseButton.h"

// A chest sold for banknotes. Too few banknotes raise `NotEnoughCurrency` and grant nothing; otherwise the chest is
// drawn and the player asked to confirm ("Shop Container"): a yes grants the chest, then takes the price once; a no
// costs nothing. One chest of the whole shop waits for an answer at a time: while it waits, every paid chest's press
// is refused, as the one answer could otherwise settle two purchases.
namespace Brennic {
class GlobalEventsSystem;
}

namespace Engine {
template <class T>
class Fields;
}

namespace Gameplay {

class ChestController;
class HardCurrencySystem;

class PaidChestCard final : public BaseButton {
public:
    static void DescribeFields(Engine::Fields<PaidChestCard>& fields);

    [[nodiscard]] ChestType GetChestType() const { return _chestType; }
    [[nodiscard]] int GetCost() const { return _cost; }
    // Whether a paid chest waits for the player's answer.
    [[nodiscard]] static bool IsAnyWaiting();

protected:
    void OnClick() override;

private:
    // The one answer the shop waits for, shared by every paid chest of the running game.
    struct Waiting {
        bool taken = false;
    };

    Engine::Task<> Purchase();
    [[nodiscard]] static Waiting& GetWaiting();

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<HardCurrencySystem> _hardCurrencySystem;
    Engine::Inject<ChestController> _chestController;
    ChestType _chestType = ChestType::Chest2;
    int _cost = 0;  // banknotes
    bool _lock = false;
};

}  // namespace Gameplay
