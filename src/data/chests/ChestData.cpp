#include "data/chests/ChestData.h"

#include <algorithm>
#include <limits>

namespace Gameplay {

ChestData::ChestData(int upgradeCurrencyCount, std::span<const Card> cards, ChestType type)
    : _type(type), _upgradeCurrencyCount(upgradeCurrencyCount) {
    for (const Card& card : cards) {
        auto same = std::ranges::find(_cards, card.first, &Card::first);
        if (same == _cards.end()) {
            _cards.push_back(card);
            continue;
        }
        // Summed in 64 bits and held at the 32-bit limits, so that no count wraps.
        int64_t sum = static_cast<int64_t>(same->second) + card.second;
        same->second = static_cast<int>(
            std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
}

}  // namespace Gameplay
