#pragma once

#include <string>
#include <vector>

#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// The pictures of the cards' views (Settings/CardElementSettings): the portrait of each card, the icon of each place a
// card works in, and the icons that say whether a card's duplicates are enough for its next tier, as sprite paths such
// as "sprites/coin". Every card and place the views show must have its row.
namespace Gameplay {

struct CardManagerIconElement {
    CardType Type{};
    std::string Icon;

    static void DescribeFields(Engine::Fields<CardManagerIconElement>& fields) {
        fields.Add("Type", &CardManagerIconElement::Type);
        fields.Add("Icon", &CardManagerIconElement::Icon);
    }
};

struct CardPlaceIconElement {
    CardPlaceType PlaceType{};
    std::string Icon;

    static void DescribeFields(Engine::Fields<CardPlaceIconElement>& fields) {
        fields.Add("PlaceType", &CardPlaceIconElement::PlaceType);
        fields.Add("Icon", &CardPlaceIconElement::Icon);
    }
};

class CardElementSettings : public Brennic::StaticSettingsAsset<CardElementSettings> {
public:
    std::string ThereAreCardsIcon;
    std::string NoCardsIcon;

    // Both raise `InvalidOperationError` for a card or place without a row.
    [[nodiscard]] const std::string& GetManagerIcon(CardType type) const;
    [[nodiscard]] const std::string& GetPlaceIcon(CardPlaceType type) const;

    static void DescribeFields(Engine::Fields<CardElementSettings>& fields) {
        fields.Add("_managerIcons", &CardElementSettings::_managerIcons);
        fields.Add("_placeIcons", &CardElementSettings::_placeIcons);
        fields.Add("ThereAreCardsIcon", &CardElementSettings::ThereAreCardsIcon);
        fields.Add("NoCardsIcon", &CardElementSettings::NoCardsIcon);
    }

private:
    std::vector<CardManagerIconElement> _managerIcons;
    std::vector<CardPlaceIconElement> _placeIcons;
};

}  // namespace Gameplay
