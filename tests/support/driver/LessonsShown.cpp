/*
 * Throws on missing tutorial settings before the record is built, then adds the id of each
 * sequence in them to the shown record, passing over a sequence whose id is empty.
 */
#include "support/driver/LessonsShown.h"

#include "engine/core/Errors.h"
#include "tutorial/data/TutorialsDataController.h"
#include "tutorial/settings/InteractiveTutorialSettings.h"

namespace Testing {

void RecordEveryLessonShown() {
    const auto* tutorial = Gameplay::Tutorial::InteractiveTutorialSettings::GetInstance();
    if (!tutorial) throw Engine::ContentError("There are no tutorial settings to mark as shown");
    Gameplay::Tutorial::TutorialsDataController record;
    for (const auto& sequence : tutorial->sequences) {
        if (!sequence.id.empty()) record.AddShownTutorial(sequence.id);
    }
}

}  // namespace Testing
