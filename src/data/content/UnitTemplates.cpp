/*
 * Resolves a unit kind to its template, and a kind with a tier to a visual model. The two use
 * separate lists: a missing unit row gives `NoTemplate`, while a missing model row throws through
 * `GetModelType`.
 */
#include "data/content/UnitTemplates.h"

#include <cstdint>

#include <fmt/format.h>

#include "data/content/SettingsRows.h"

namespace Gameplay {

const TemplateRef& UnitTemplates::GetTemplate(UnitType type) const {
    const UnitTemplate* unit = FindFirstRow(_units, &UnitTemplate::Type, type);
    return unit ? unit->Template : NoTemplate;
}

const TemplateRef& UnitTemplates::GetModel(UnitType type, int tier) const {
    const std::vector<UnitModelTemplate>& models = GetModelType(type).TemplateElements;
    if (models.empty())
        throw Engine::InvalidOperationError(
            fmt::format("UnitTemplates lists no models of the unit kind {}", Brennic::DescribeMember(type)));
    // With tiers 1, 3 and 5 listed, tier 4 gives the model of 3, and tier 0 keeps this first one.
    const TemplateRef* model = &models.front().Template;
    for (const UnitModelTemplate& element : models) {
        // Stopping here relies on the ascending order; a lower tier listed after a higher one
        // would be missed.
        if (element.Tier > tier) break;
        model = &element.Template;
    }
    return *model;
}

const TemplateRef& UnitTemplates::GetNextModel(UnitType type, int tier) const {
    // Widened, so that the largest tier has no next one instead of wrapping round to the smallest.
    const int64_t nextTier = int64_t{tier} + 1;
    for (const UnitModelTemplate& element : GetModelType(type).TemplateElements) {
        if (element.Tier == nextTier) return element.Template;
    }
    return NoTemplate;
}

const UnitModelType& UnitTemplates::GetModelType(UnitType type) const {
    return RequireFirstRow(_models, &UnitModelType::Type, type, "UnitTemplates has no models of the unit kind");
}

}  // namespace Gameplay
