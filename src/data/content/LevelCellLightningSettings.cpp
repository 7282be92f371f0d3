/*
 * Maps a highlight kind to its particle effect by a linear search, returning a reference to the
 * reference held in the row.
 */
#include "data/content/LevelCellLightningSettings.h"

#include "data/content/SettingsRows.h"

namespace Gameplay {

const TemplateRef& LevelCellLightningSettings::GetTemplate(LevelCellLightningType type) const {
    return RequireFirstRow(_elements, &LevelCellLightningSettingsElement::Type, type,
                           "LevelCellLightningSettings has no effect of the highlight")
        .Template;
}

}  // namespace Gameplay
