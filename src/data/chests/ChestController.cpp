#include "data/chests/ChestController.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/cards/CardsController.h"
#include "data/chests/ChestData.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/ChestsSettings.h"
#include "engine/app/Application.h"
#include "engine/tasks/Wait.h"
#include "framework/rewards/RewardStruct.h"
#include "framework/rewards/RewardsSystem.h"

namespace Gameplay {

namespace {

// A uniform integer from `range.x` to `range.y`, both included; `range.x` when the range is reversed.
int DrawInclusive(glm::ivec2 range) {
    Engine::Random& random = Engine::Application::Get().GetRandom();
    if (range.y < std::numeric_limits<int>::max()) return random.Range(range.x, range.y + 1);
    // The upper end cannot be passed as an excluded bound: shift the range down by one.
    if (range.x > std::numeric_limits<int>::min()) return random.Range(range.x - 1, range.y) + 1;
    return random.Range(range.x, range.y);
}

}  // namespace

Engine::Task<bool> ChestController::GiveChest(ChestType type, bool withPreopen, int cost) {
    if (!_chestsSettings->GetChestContentData(type)) co_return false;
    ChestData chest = Draw(type);

    if (!withPreopen) {
        Grant(chest);
        co_return true;
    }

    // An answer left from before this chest was asked for is not this chest's.
    _result.reset();
    OnNeedPurchaseChest.Invoke(type, cost);
    co_await Engine::WaitUntil([this] { return _result.has_value(); });
    bool bought = *_result;
    try {
        if (bought) Grant(chest);
    } catch (...) {
        _result.reset();
        throw;
    }
    _result.reset();
    co_return bought;
}

ChestData ChestController::Draw(ChestType type) const {
    const ChestsSettingsElement& row = *_chestsSettings->GetChestContentData(type);
    int upgradeCurrencyCount = DrawInclusive(row.upgradeCurrencyCount);

    std::array<std::vector<CardType>, CARD_RARE_TYPE_GRADES.size()> pool;
    for (const auto& element : _cardsController->GetAllOpenedCards()) {
        CardRareType rarity = _cardsSettings->GetCardRareType(element->Type);
        for (size_t grade = 0; grade < CARD_RARE_TYPE_GRADES.size(); ++grade) {
            if (CARD_RARE_TYPE_GRADES[grade] == rarity) pool[grade].push_back(element->Type);
        }
    }

    std::vector<ChestData::Card> cards;
    Engine::Random& random = Engine::Application::Get().GetRandom();
    for (const ChestCardElement& slot : row.cards) {
        // From the slot's rarity down toward Common, the first rarity with opened cards; a rarity outside the
        // grades has none.
        auto grade = std::ranges::find(CARD_RARE_TYPE_GRADES, slot.cardType) - CARD_RARE_TYPE_GRADES.begin();
        if (grade == std::ssize(CARD_RARE_TYPE_GRADES)) continue;
        while (grade >= 0 && pool[static_cast<size_t>(grade)].empty()) --grade;
        if (grade < 0) continue;
        const std::vector<CardType>& candidates = pool[static_cast<size_t>(grade)];
        CardType card = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
        cards.emplace_back(card, DrawInclusive(slot.count));
    }
    return ChestData(upgradeCurrencyCount, cards, type);
}

void ChestController::Grant(const ChestData& chest) {
    _rewardsSystem->GiveReward(
        Brennic::RewardStruct(Brennic::RewardType::UpgradeCurrency, std::to_string(chest.GetUpgradeCurrencyCount())));
    for (const auto& [card, count] : chest.GetCards()) _cardsController->AddCards(card, count);
    OnChestRewarded.Invoke(chest);
}

}  // namespace Gameplay
