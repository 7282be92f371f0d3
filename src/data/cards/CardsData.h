#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/enums/CardType.h"
#include "framework/records/BfSerialized.h"
#include "framework/records/RecordDescription.h"

// The player's card collection as it is kept in "Gameplay.Data.Saves.Cards.CardsData.gd": one element a card the
// player has opened, in the order the cards were opened. Elements are never removed, and at most one element a card
// type exists. Constructing a record writes nothing (loading constructs records too): the controller that owns the
// collection writes the file.
namespace Gameplay {

inline void DescribeRecord(Brennic::RecordEnum<CardType>& record) {
    record.SetName("Gameplay.Data.Enums.CardType");
}

struct CardsDataElement {
    CardType Type{};
    int32_t CurrentTier = 0;    // 0 when opened, one higher a paid step
    int32_t CurrentNumber = 0;  // copies held and not yet spent

    [[nodiscard]] CardsDataElement Clone() const { return *this; }
    bool operator==(const CardsDataElement&) const = default;

    static void DescribeRecord(Brennic::RecordClass<CardsDataElement>& record) {
        record.SetName("Gameplay.Data.Saves.Cards.CardsDataElement");
        record.Add("Type", &CardsDataElement::Type);
        record.Add("CurrentTier", &CardsDataElement::CurrentTier);
        record.Add("CurrentNumber", &CardsDataElement::CurrentNumber);
    }
};

struct CardsData : Brennic::BfSerialized<CardsData> {
    // Held by pointer: the game keeps the live element of a card while later cards are appended.
    std::vector<std::shared_ptr<CardsDataElement>> Elements;

    static void DescribeRecord(Brennic::RecordClass<CardsData>& record) {
        record.SetName("Gameplay.Data.Saves.Cards.CardsData");
        record.Add("Elements", &CardsData::Elements);
    }
};

}  // namespace Gameplay
