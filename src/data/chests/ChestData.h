#pragma once

#include <span>
#include <utility>
#include <vector>

#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"

// A drawn chest, handed to the chest view: its kind, its Pills and its cards with their copies, one entry a card
// type in the order the cards were drawn. Copies of a card given twice are added into its first entry.
namespace Gameplay {

class ChestData {
public:
    using Card = std::pair<CardType, int>;  // the card and its copies

    ChestData(int upgradeCurrencyCount, std::span<const Card> cards, ChestType type);

    [[nodiscard]] ChestType GetType() const { return _type; }
    [[nodiscard]] int GetUpgradeCurrencyCount() const { return _upgradeCurrencyCount; }
    [[nodiscard]] const std::vector<Card>& GetCards() const { return _cards; }

private:
    ChestType _type;
    int _upgradeCurrencyCount;
    std::vector<Card> _cards;
};

}  // namespace Gameplay
