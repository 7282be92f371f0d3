#pragma once

#include <string>
#include <vector>

#include "framework/records/JsonSerialized.h"
#include "framework/records/RecordDescription.h"

// The player's way through the tutorial, kept as "<data folder>/Gameplay.Data.Saves.Tutorial.TutorialsData.json":
// the ids of the sequences already shown, in the order they were added, and the ids that end the repeated showing
// of sequences marked to repeat. A new record holds two empty lists.
namespace Gameplay::Tutorial {

struct TutorialsData : Brennic::JsonSerialized<TutorialsData> {
    std::vector<std::string> shownInteractiveTutorials;
    std::vector<std::string> repeatTutorials;

    // Empties both lists and writes the file.
    void Reset() {
        shownInteractiveTutorials.clear();
        repeatTutorials.clear();
        SaveToFile();
    }

    static void DescribeRecord(Brennic::RecordClass<TutorialsData>& record) {
        record.SetName("Gameplay.Data.Saves.Tutorial.TutorialsData");
        record.Add("shownInteractiveTutorials", &TutorialsData::shownInteractiveTutorials);
        record.Add("repeatTutorials", &TutorialsData::repeatTutorials);
    }
};

}  // namespace Gameplay::Tutorial
