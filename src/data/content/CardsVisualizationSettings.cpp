/*
 * Resolves a card's texts and a rarity's tile template, each from its own table by first match.
 * The three text tables share one row type, so only the table passed tells a name from a
 * description.
 */
#include "data/content/CardsVisualizationSettings.h"

#include "data/content/SettingsRows.h"

namespace Gameplay {

const std::string& CardsVisualizationSettings::GetNameForView(CardType type) const {
    return RequireFirstRow(_namesForView, &ShortDescription::Type, type,
                           "CardsVisualizationSettings has no display name of the card")
        .Description;
}

const std::string& CardsVisualizationSettings::GetLongDescription(CardType type) const {
    return RequireFirstRow(_longDescriptions, &ShortDescription::Type, type,
                           "CardsVisualizationSettings has no long description of the card")
        .Description;
}

// A name row does not cover this lookup: a card without an effect row still raises.
const std::string& CardsVisualizationSettings::GetEffectDescription(CardType type) const {
    return RequireFirstRow(_effectDescriptions, &ShortDescription::Type, type,
                           "CardsVisualizationSettings has no effect description of the card")
        .Description;
}

// Keyed by rarity, so cards of one rarity share a tile and the caller must know the rarity first.
const TemplateRef& CardsVisualizationSettings::GetCardTemplate(CardRareType rareType) const {
    return RequireFirstRow(_raredCardElements, &RaredCardElements::RareType, rareType,
                           "CardsVisualizationSettings has no card tile of the rarity")
        .CardTemplate;
}

}  // namespace Gameplay
