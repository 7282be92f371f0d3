#pragma once

#include <vector>

#include "data/content/TemplateRef.h"
#include "data/enums/PlayKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// The particle effects that light a cell up (Settings/LevelCellLightningSettings): one for each kind of highlight
// (a move, a merge, an attack, an amplified neighbour). Every kind the field shows must have its row.
namespace Gameplay {

struct LevelCellLightningSettingsElement {
    LevelCellLightningType Type{};
    TemplateRef Template;  // a particle system

    static void DescribeFields(Engine::Fields<LevelCellLightningSettingsElement>& fields) {
        fields.Add("Type", &LevelCellLightningSettingsElement::Type);
        fields.Add("Template", &LevelCellLightningSettingsElement::Template);
    }
};

class LevelCellLightningSettings : public Brennic::StaticSettingsAsset<LevelCellLightningSettings> {
public:
    // Raises `InvalidOperationError` for a kind without a row.
    [[nodiscard]] const TemplateRef& GetTemplate(LevelCellLightningType type) const;

    static void DescribeFields(Engine::Fields<LevelCellLightningSettings>& fields) {
        fields.Add("_elements", &LevelCellLightningSettings::_elements);
    }

private:
    std::vector<LevelCellLightningSettingsElement> _elements;
};

}  // namespace Gameplay
