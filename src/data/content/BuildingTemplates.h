#pragma once

#include <vector>

#include "data/content/TemplateRef.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"
#include "utilities/sides/SideType.h"

// Which templates replace a building when it opens (Settings/BuildingTemplates): the opened border and the opened
// exit, and for each side a factory stands on, the opened factory and the working one. A side the levels use must
// have both of its rows.
namespace Gameplay {

struct OpenedMineTemplate {
    Utilities::SideType SideType{};
    TemplateRef Template;

    static void DescribeFields(Engine::Fields<OpenedMineTemplate>& fields) {
        fields.Add("SideType", &OpenedMineTemplate::SideType);
        fields.Add("Template", &OpenedMineTemplate::Template);
    }
};

struct ActivatedMineTemplate {
    Utilities::SideType SideType{};
    TemplateRef Template;

    static void DescribeFields(Engine::Fields<ActivatedMineTemplate>& fields) {
        fields.Add("SideType", &ActivatedMineTemplate::SideType);
        fields.Add("Template", &ActivatedMineTemplate::Template);
    }
};

class BuildingTemplates : public Brennic::StaticSettingsAsset<BuildingTemplates> {
public:
    // Both raise `InvalidOperationError` for a side without a row.
    [[nodiscard]] const TemplateRef& GetPreopenMine(Utilities::SideType side) const;
    [[nodiscard]] const TemplateRef& GetMine(Utilities::SideType side) const;

    TemplateRef PreopenBorderTemplate;
    TemplateRef PreopenLevelFinishTemplate;

    static void DescribeFields(Engine::Fields<BuildingTemplates>& fields) {
        fields.Add("PreopenBorderTemplate", &BuildingTemplates::PreopenBorderTemplate);
        fields.Add("PreopenLevelFinishTemplate", &BuildingTemplates::PreopenLevelFinishTemplate);
        fields.Add("_openedMineTemplates", &BuildingTemplates::_openedMineTemplates);
        fields.Add("_activatedMineTemplates", &BuildingTemplates::_activatedMineTemplates);
    }

private:
    std::vector<OpenedMineTemplate> _openedMineTemplates;
    std::vector<ActivatedMineTemplate> _activatedMineTemplates;
};

}  // namespace Gameplay
