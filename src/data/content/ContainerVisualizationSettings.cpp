/*
 * Finds the row for a chest kind in one of three separate lists and hands back a reference to the
 * string inside it, not a copy. The lists are searched independently, so a chest described in one
 * can still raise an error from another.
 */
#include "data/content/ContainerVisualizationSettings.h"

#include "data/content/SettingsRows.h"

namespace Gameplay {

const std::string& ContainerVisualizationSettings::GetSpriteForGiving(ChestType type) const {
    // The text stops at "for" because `RequireFirstRow` appends a space and the chest's member
    // name.
    return RequireFirstRow(_spritesForGiving, &ChestSpriteByType::Type, type,
                           "ContainerVisualizationSettings has no picture of the chest view for")
        .Sprite;
}

const std::string& ContainerVisualizationSettings::GetSpriteForPopup(ChestType type) const {
    return RequireFirstRow(_spritesForPopup, &ChestSpriteByType::Type, type,
                           "ContainerVisualizationSettings has no picture of the purchase popup for")
        .Sprite;
}

const std::string& ContainerVisualizationSettings::GetDescription(ChestType type) const {
    return RequireFirstRow(_descriptions, &ChestDescriptionByType::Type, type,
                           "ContainerVisualizationSettings has no description of the chest")
        .Description;
}

}  // namespace Gameplay
