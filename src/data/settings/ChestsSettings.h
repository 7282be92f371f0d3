#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "data/enums/EconomyKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// What each chest holds (Settings/ChestsSettings): a range of "Pills" and card slots, each a rarity with a range of
// copies (x least, y most). How the ranges are drawn is the chest opening's business. A chest without a row has no
// content: the lookup answers null.
namespace Gameplay {

struct ChestCardElement {
    CardRareType cardType = CardRareType::Common;  // the rarity of the slot's card
    glm::ivec2 count{0, 0};

    static void DescribeFields(Engine::Fields<ChestCardElement>& fields) {
        fields.Add("CardType", &ChestCardElement::cardType);
        fields.Add("Count", &ChestCardElement::count);
    }
};

struct ChestsSettingsElement {
    ChestType type = ChestType::None;
    glm::ivec2 upgradeCurrencyCount{0, 0};
    std::vector<ChestCardElement> cards;

    static void DescribeFields(Engine::Fields<ChestsSettingsElement>& fields) {
        fields.Add("Type", &ChestsSettingsElement::type);
        fields.Add("UpgradeCurrencyCount", &ChestsSettingsElement::upgradeCurrencyCount);
        fields.Add("Cards", &ChestsSettingsElement::cards);
    }
};

class ChestsSettings : public Brennic::StaticSettingsAsset<ChestsSettings> {
public:
    // The chest's first row; null when it has none.
    [[nodiscard]] const ChestsSettingsElement* GetChestContentData(ChestType type) const;

    static void DescribeFields(Engine::Fields<ChestsSettings>& fields) {
        fields.Add("_elements", &ChestsSettings::_elements);
    }

private:
    std::vector<ChestsSettingsElement> _elements;
};

}  // namespace Gameplay
