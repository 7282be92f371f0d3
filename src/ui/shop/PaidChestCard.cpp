/*
 * Sells a chest through a coroutine that spans the player's confirmation. A press passes two
 * gates, the card's own `_lock` and the shop-wide `Waiting` flag, and both stay closed until the
 * answer has been handled.
 */
#include "ui/shop/PaidChestCard.h"

#include "data/chests/ChestController.h"
#include "data/currencies/HardCurrencySystem.h"
#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

void PaidChestCard::DescribeFields(Engine::Fields<PaidChestCard>& fields) {
    fields.Add("chestType", &PaidChestCard::_chestType);
    fields.Add("cost", &PaidChestCard::_cost);
}

bool PaidChestCard::IsAnyWaiting() {
    return GetWaiting().taken;
}

PaidChestCard::Waiting& PaidChestCard::GetWaiting() {
    // Kept by the application rather than by a card, so all cards reach the same flag.
    return Engine::Application::Get().GetStatic<Waiting>();
}

void PaidChestCard::OnClick() {
    if (_lock || GetWaiting().taken) return;
    static_cast<void>(Purchase());
}

Engine::Task<> PaidChestCard::Purchase() {
    _lock = true;
    if (!_hardCurrencySystem->Enough(_cost)) {
        _globalEventsSystem->Invoke(Brennic::GlobalEventType::NotEnoughCurrency);
        // Released by hand, because the guard below does not exist yet on this path.
        _lock = false;
        co_return;
    }
    // Released however the wait ends, also by an error.
    struct Release {
        PaidChestCard& card;
        ~Release() {
            card._lock = false;
            GetWaiting().taken = false;
        }
    } release{*this};
    GetWaiting().taken = true;
    bool bought = co_await _chestController->GiveChest(_chestType, true, _cost);
    // Runs before `release` is destroyed, so another press is accepted only once the price has
    // been taken.
    if (bought) _hardCurrencySystem->Take(_cost);
}

}  // namespace Gameplay
