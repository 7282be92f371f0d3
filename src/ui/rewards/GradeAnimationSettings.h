#pragma once

#include <vector>

#include "data/content/TemplateRef.h"
#include "data/enums/PlayKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// The labels that rise over what went up a grade (Settings/GradeAnimationSettings): one template for each kind (a
// merged unit, an upgraded factory), how long a label shows before it rises, and how long it rises while it fades,
// both in seconds of game time. Every kind the game shows must have its row.
namespace Gameplay {

struct GradeAnimationTemplate {
    GradeAnimationType Type = GradeAnimationType::Unit;
    TemplateRef Template;  // its root carries a GradeAnimationElement

    static void DescribeFields(Engine::Fields<GradeAnimationTemplate>& fields) {
        fields.Add("Type", &GradeAnimationTemplate::Type);
        fields.Add("Template", &GradeAnimationTemplate::Template);
    }
};

class GradeAnimationSettings : public Brennic::StaticSettingsAsset<GradeAnimationSettings> {
public:
    // The template of the first row of `type`; `InvalidOperationError` when there is none.
    [[nodiscard]] const TemplateRef& GetTemplate(GradeAnimationType type) const;

    float ShowDuration = 0.6f;
    float MovementDuration = 0.5f;

    static void DescribeFields(Engine::Fields<GradeAnimationSettings>& fields) {
        fields.Add("_elements", &GradeAnimationSettings::_elements);
        fields.Add("ShowDuration", &GradeAnimationSettings::ShowDuration);
        fields.Add("MovementDuration", &GradeAnimationSettings::MovementDuration);
    }

private:
    std::vector<GradeAnimationTemplate> _elements;
};

}  // namespace Gameplay
