/*
 * Both tier getters share `FindElement` and turn its null into `NeverReached`. A caller testing
 * `tier >= GetHighTier(type)` thus gets false for an unlisted kind at every tier below the largest
 * int.
 */
#include "data/settings/UnitImprovementSettings.h"

namespace Gameplay {

int UnitImprovementSettings::GetMiddleTier(UnitType type) const {
    const UnitImprovementSettingsElement* element = FindElement(type);
    return element ? element->middleTier : NeverReached;
}

int UnitImprovementSettings::GetHighTier(UnitType type) const {
    const UnitImprovementSettingsElement* element = FindElement(type);
    return element ? element->highTier : NeverReached;
}

const UnitImprovementSettingsElement* UnitImprovementSettings::FindElement(UnitType type) const {
    for (const UnitImprovementSettingsElement& element : _elements) {
        if (element.unitType == type) return &element;
    }
    return nullptr;
}

}  // namespace Gameplay
