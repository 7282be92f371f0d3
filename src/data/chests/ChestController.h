#pragma once

#include <array>
#include <optional>

#include "data/enums/EconomyKinds.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

// Draws and grants chests: Pills from the chest's range and, for each of its card slots, copies of one opened card
// of the slot's rarity, or of the nearest lower rarity that has opened cards. The draw comes first; a paid chest then
// asks the player (`OnNeedPurchaseChest`) and waits for `Result`, which the purchase popup sets; a chest without
// purchase is granted at once and never touches `Result`, so it cannot take the answer meant for a paid chest that
// is waiting. A granted chest is announced by `OnChestRewarded`. Ranges include both ends. Main thread only, one paid
// chest at a time.
namespace Brennic {
class RewardsSystem;
}  // namespace Brennic

namespace Gameplay {

class CardsController;
class CardsSettings;
class ChestData;
class ChestsSettings;

class ChestController final : public Engine::Object {
public:
    // True when the chest was granted; false for a chest without a settings row or one the player declined.
    Engine::Task<bool> GiveChest(ChestType type, bool withPreopen, int cost);

    // The purchase answer: true buys, false declines; unset while nobody waits for one.
    [[nodiscard]] std::optional<bool> GetResult() const { return _result; }
    void SetResult(std::optional<bool> result) { _result = result; }

    // Set by the chest view while it shows a granted chest.
    [[nodiscard]] bool IsGivingChestInProcess() const { return _givingChestInProcess; }
    void SetGivingChestInProcess(bool inProcess) { _givingChestInProcess = inProcess; }

    // The chest and its price in banknotes, before a paid chest is granted.
    Engine::Event<ChestType, int> OnNeedPurchaseChest;
    Engine::Event<const ChestData&> OnChestRewarded;

private:
    [[nodiscard]] ChestData Draw(ChestType type) const;
    void Grant(const ChestData& chest);

    static constexpr std::array<CardRareType, 4> CARD_RARE_TYPE_GRADES = {CardRareType::Common, CardRareType::Uncommon,
                                                                          CardRareType::Rare, CardRareType::Epic};

    Engine::Inject<Brennic::RewardsSystem> _rewardsSystem;
    Engine::Inject<CardsController> _cardsController;
    Engine::Inject<ChestsSettings> _chestsSettings;
    Engine::Inject<CardsSettings> _cardsSettings;
    std::optional<bool> _result;
    bool _givingChestInProcess = false;
};

}  // namespace Gameplay
