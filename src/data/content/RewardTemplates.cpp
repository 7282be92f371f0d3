/*
 * Resolves loot kinds and chest kinds to pick-up templates through two unrelated lists, each with
 * its own key type.
 */
#include "data/content/RewardTemplates.h"

#include "data/content/SettingsRows.h"

namespace Gameplay {

const TemplateRef& RewardTemplates::GetTemplate(RewardForKillType type) const {
    return RequireFirstRow(_elements, &RewardTemplatesElement::Type, type,
                           "RewardTemplates has no template of the loot")
        .Template;
}

// A row for chests among the loot kinds does not help here: only `_chestsTemplates` is searched.
const TemplateRef& RewardTemplates::GetChestTemplate(ChestType type) const {
    return RequireFirstRow(_chestsTemplates, &ChestRewardTemplatesElement::Type, type,
                           "RewardTemplates has no template of the chest")
        .Template;
}

}  // namespace Gameplay
