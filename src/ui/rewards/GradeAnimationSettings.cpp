/*
 * Finds the label template of a kind in the settings rows, which `RequireFirstRow` searches by
 * their `Type`.
 */
#include "ui/rewards/GradeAnimationSettings.h"

#include "data/content/SettingsRows.h"

namespace Gameplay {

const TemplateRef& GradeAnimationSettings::GetTemplate(GradeAnimationType type) const {
    return RequireFirstRow(_elements, &GradeAnimationTemplate::Type, type,
                           "GradeAnimationSettings has no label for the grade of")
        .Template;
}

}  // namespace Gameplay
