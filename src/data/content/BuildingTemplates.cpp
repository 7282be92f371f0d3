/*
 * Finds the template for a side by first match, with separate tables for the opened and the
 * working factory.
 */
#include "data/content/BuildingTemplates.h"

#include "data/content/SettingsRows.h"

namespace Gameplay {

const TemplateRef& BuildingTemplates::GetPreopenMine(Utilities::SideType side) const {
    return RequireFirstRow(_openedMineTemplates, &OpenedMineTemplate::SideType, side,
                           "BuildingTemplates has no opened factory for the side")
        .Template;
}

// A side that has only an opened row passes `GetPreopenMine` but raises here.
const TemplateRef& BuildingTemplates::GetMine(Utilities::SideType side) const {
    return RequireFirstRow(_activatedMineTemplates, &ActivatedMineTemplate::SideType, side,
                           "BuildingTemplates has no working factory for the side")
        .Template;
}

}  // namespace Gameplay
