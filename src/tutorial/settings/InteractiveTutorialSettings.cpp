/*
 * Binds content keys to the members of three nested types: the settings hold a list of sequences,
 * and a sequence holds a list of steps. Each list is registered here as one field, and the element
 * type's own DescribeFields names the keys one level down. The reset of the stored tutorial record
 * also lives here and touches none of these fields.
 */
#include "tutorial/settings/InteractiveTutorialSettings.h"

#include "tutorial/data/TutorialsDataController.h"

namespace Gameplay::Tutorial {

void InteractiveTutorialSequenceStep::DescribeFields(Engine::Fields<InteractiveTutorialSequenceStep>& fields) {
    using S = InteractiveTutorialSequenceStep;
    fields.Add("invertMaskType", &S::invertMaskType);
    fields.Add("maskElementId", &S::maskElementId);
    fields.Add("elementLocation", &S::elementLocation);
    fields.Add("scaleBias", &S::scaleBias);
    fields.Add("offsetOfMask", &S::offsetOfMask);
    fields.Add("drawHand", &S::drawHand);
    fields.Add("animateHand", &S::animateHand);
    // The string is the key and need not match the member: this one starts with a capital, the
    // member does not. Renaming a member leaves the key as it was, while changing the string
    // changes what content has to say.
    fields.Add("OnlyFirstCellLightning", &S::onlyFirstCellLightning);
    fields.Add("ShowSupportCellLightning", &S::showSupportCellLightning);
    fields.Add("useSecondMask", &S::useSecondMask);
    fields.Add("secondMaskSettings", &S::secondMaskSettings);
    fields.Add("tutorialNextStepCriteria", &S::tutorialNextStepCriteria);
    fields.Add("text", &S::text);
    fields.Add("TutorTextPositionType", &S::textPositionType);
    fields.Add("enableWhenPlayerInactive", &S::enableWhenPlayerInactive);
    fields.Add("delayBeforeStart", &S::delayBeforeStart);
}

void InteractiveTutorialSequence::DescribeFields(Engine::Fields<InteractiveTutorialSequence>& fields) {
    using S = InteractiveTutorialSequence;
    fields.Add("name", &S::name);
    fields.Add("id", &S::id);
    fields.Add("enabled", &S::enabled);
    fields.Add("levelIndexOpened", &S::levelIndexOpened);
    fields.Add("startEvent", &S::startEvent);
    fields.Add("exactLevelIndex", &S::exactLevelIndex);
    fields.Add("repeatImpressions", &S::repeatImpressions);
    fields.Add("NeedGamePause", &S::needGamePause);
    fields.Add("sequenceSteps", &S::sequenceSteps);
}

void InteractiveTutorialSettings::DescribeFields(Engine::Fields<InteractiveTutorialSettings>& fields) {
    using S = InteractiveTutorialSettings;
    fields.Add("IsActive", &S::isActive);
    fields.Add("Logging", &S::logging);
    fields.Add("invertMaskSprites", &S::invertMaskSprites);
    fields.Add("sequences", &S::sequences);
    fields.Add("SkipCooldownTime", &S::skipCooldownTime);
    fields.Add("ignoreOneTime", &S::ignoreOneTime);
}

void InteractiveTutorialSettings::ResetTutorialProgress() {
    // The controller lives only for this call, so the reset needs no settings instance.
    TutorialsDataController controller;
    controller.Reset();
}

}  // namespace Gameplay::Tutorial
