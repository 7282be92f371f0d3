#pragma once

#include <vector>

#include "data/content/TemplateRef.h"
#include "data/enums/EconomyKinds.h"
#include "data/enums/GridKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// Which templates make the pick-ups a conquered target leaves (Settings/RewardTemplates): one for each kind of loot,
// and one for each chest. A kind the game drops must have its row.
namespace Gameplay {

struct RewardTemplatesElement {
    RewardForKillType Type{};
    TemplateRef Template;

    static void DescribeFields(Engine::Fields<RewardTemplatesElement>& fields) {
        fields.Add("Type", &RewardTemplatesElement::Type);
        fields.Add("Template", &RewardTemplatesElement::Template);
    }
};

struct ChestRewardTemplatesElement {
    ChestType Type{};
    TemplateRef Template;

    static void DescribeFields(Engine::Fields<ChestRewardTemplatesElement>& fields) {
        fields.Add("Type", &ChestRewardTemplatesElement::Type);
        fields.Add("Template", &ChestRewardTemplatesElement::Template);
    }
};

class RewardTemplates : public Brennic::StaticSettingsAsset<RewardTemplates> {
public:
    // Both raise `InvalidOperationError` for a kind without a row.
    [[nodiscard]] const TemplateRef& GetTemplate(RewardForKillType type) const;
    [[nodiscard]] const TemplateRef& GetChestTemplate(ChestType type) const;

    static void DescribeFields(Engine::Fields<RewardTemplates>& fields) {
        fields.Add("_elements", &RewardTemplates::_elements);
        fields.Add("_chestsTemplates", &RewardTemplates::_chestsTemplates);
    }

private:
    std::vector<RewardTemplatesElement> _elements;
    std::vector<ChestRewardTemplatesElement> _chestsTemplates;
};

}  // namespace Gameplay
