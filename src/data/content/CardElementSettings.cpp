/*
 * Looks up sprite paths by card or by place; the first matching row wins, so a later duplicate has
 * no effect.
 */
#include "data/content/CardElementSettings.h"

#include "data/content/SettingsRows.h"

namespace Gameplay {

const std::string& CardElementSettings::GetManagerIcon(CardType type) const {
    return RequireFirstRow(_managerIcons, &CardManagerIconElement::Type, type,
                           "CardElementSettings has no picture of the card")
        .Icon;
}

// The returned reference points into the settings' own row and must not outlive it.
const std::string& CardElementSettings::GetPlaceIcon(CardPlaceType type) const {
    return RequireFirstRow(_placeIcons, &CardPlaceIconElement::PlaceType, type,
                           "CardElementSettings has no icon of the place")
        .Icon;
}

}  // namespace Gameplay
