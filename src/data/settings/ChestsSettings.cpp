/*
 * Looks up a chest's row by a linear scan; the pointer aims into `_elements`.
 */
#include "data/settings/ChestsSettings.h"

namespace Gameplay {

const ChestsSettingsElement* ChestsSettings::GetChestContentData(ChestType type) const {
    for (const ChestsSettingsElement& element : _elements) {
        if (element.type == type) return &element;
    }
    return nullptr;
}

}  // namespace Gameplay
