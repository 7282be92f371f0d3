#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/enums/TutorialKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"
#include "framework/events/GlobalEventType.h"

// The tutorial as the designer lists it (Settings/InteractiveTutorialSettings): the switches, the shapes of the
// spotlight windows (indexed by `InvertMaskType`; index 0 belongs to `None`) and the sequences. Each sequence names
// the global event that asks for it and the levels on which it may start; its steps are shown in list order. Level
// numbers here are 1-based. Sequences sharing a start event are tried in list order.
namespace Gameplay::Tutorial {

struct SecondMaskSettings {
    InvertMaskType invertMaskType = InvertMaskType::None;
    std::string maskElementId;
    float scaleBias = 0;
    glm::vec2 offsetOfMask{0, 0};

    static void DescribeFields(Engine::Fields<SecondMaskSettings>& fields) {
        fields.Add("invertMaskType", &SecondMaskSettings::invertMaskType);
        fields.Add("maskElementId", &SecondMaskSettings::maskElementId);
        fields.Add("scaleBias", &SecondMaskSettings::scaleBias);
        fields.Add("offsetOfMask", &SecondMaskSettings::offsetOfMask);
    }
};

struct InteractiveTutorialSequenceStep {
    InvertMaskType invertMaskType = InvertMaskType::None;
    std::string maskElementId;  // the tag to spotlight; for a gliding hand, where it starts
    TutorElementLocation elementLocation = TutorElementLocation::Game;
    float scaleBias = 0;  // applied to the target's size to size the window
    glm::vec2 offsetOfMask{0, 0};
    bool drawHand = false;
    bool animateHand = false;  // the hand pulses, or a gliding hand squeezes as it goes
    bool onlyFirstCellLightning = false;
    bool showSupportCellLightning = false;
    bool useSecondMask = false;
    SecondMaskSettings secondMaskSettings;
    TutorialNextStepCriteria tutorialNextStepCriteria = TutorialNextStepCriteria::ClickAnywhere;
    std::string text;  // empty hides the text panel
    TutorTextPositionType textPositionType = TutorTextPositionType::Up;
    bool enableWhenPlayerInactive = false;  // shown only if no tagged element is clicked during the delay
    float delayBeforeStart = 0;             // seconds of unscaled time

    static void DescribeFields(Engine::Fields<InteractiveTutorialSequenceStep>& fields);
};

struct InteractiveTutorialSequence {
    std::string name;  // for the log
    std::string id;    // the key in the tutorial record
    bool enabled = true;
    int levelIndexOpened = 0;  // the sequence may start from this level number on
    Brennic::GlobalEventType startEvent = Brennic::GlobalEventType::None;
    int exactLevelIndex = -1;  // -1: any level; otherwise the only level number it may start on
    bool repeatImpressions = false;
    bool needGamePause = false;  // the game stands in `Tutorial` while its steps are shown
    std::vector<InteractiveTutorialSequenceStep> sequenceSteps;

    static void DescribeFields(Engine::Fields<InteractiveTutorialSequence>& fields);
};

class InteractiveTutorialSettings final : public Brennic::StaticSettingsAsset<InteractiveTutorialSettings> {
public:
    static void DescribeFields(Engine::Fields<InteractiveTutorialSettings>& fields);

    // For designers: empties the tutorial record on disk, so that the next start offers every tutorial again. A
    // record the running game holds keeps its lists and writes them back on its next change.
    static void ResetTutorialProgress();

    bool isActive = true;
    bool logging = false;
    std::vector<std::string> invertMaskSprites;  // sprite paths; empty draws no frame
    std::vector<InteractiveTutorialSequence> sequences;
    float skipCooldownTime = 2;  // seconds of game time during which presses do not advance a shown step
    bool ignoreOneTime = false;  // sequences start even when already shown
};

}  // namespace Gameplay::Tutorial
