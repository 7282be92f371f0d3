/*
 * Keeps the tutorial record in memory and answers from it whether a sequence was shown or has
 * stopped repeating. Changes go to the in-memory lists first and are then written to the file, so
 * lookups never read the disk.
 */
#include "tutorial/data/TutorialsDataController.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "framework/core/DebugSystem.h"

namespace Gameplay::Tutorial {

namespace {

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Only a format error is turned into an empty record; other exceptions leave the constructor.
TutorialsData LoadOrStartEmpty() {
    try {
        return TutorialsData::LoadOrCreate();
    } catch (const Engine::FormatError& error) {
        // The file has been copied aside already; the tutorial starts over rather than never again.
        Brennic::DebugSystem::LogWarning(
            std::string("[TutorialsDataController] - The tutorial record is not readable (")
                .append(error.what())
                .append("); it was kept as .corrupt and an empty one is used"));
        return TutorialsData();
    }
}

}  // namespace

TutorialsDataController::TutorialsDataController() : _data(LoadOrStartEmpty()) {
    _data.SaveToFile();
}

bool TutorialsDataController::CheckShownTutorial(std::string_view id) const {
    return Contains(_data.shownInteractiveTutorials, id);
}

bool TutorialsDataController::CheckRepeatTutorial(std::string_view id) const {
    return Contains(_data.repeatTutorials, id);
}

void TutorialsDataController::AddShownTutorial(std::string_view id) {
    // Keeps the list free of duplicates and spares a file write when a repeating sequence is shown
    // again.
    if (CheckShownTutorial(id)) return;
    // Added before the write, so the id counts as shown for this run even if saving fails.
    _data.shownInteractiveTutorials.emplace_back(id);
    _data.SaveToFile();
}

void TutorialsDataController::Reset() {
    _data.Reset();
}

}  // namespace Gameplay::Tutorial
