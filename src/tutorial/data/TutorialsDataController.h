#pragma once

#include <string_view>

#include "tutorial/data/TutorialsData.h"

// The tutorial record for the whole run: read once when the controller is made and written at once, so that the file
// exists after the first start, then written whole on every change. A file that is not a record is set aside as
// `<name>.corrupt` and logged, and the player starts with an empty record: a broken file never stops the game.
// Ids compare exactly. Main thread only.
namespace Gameplay::Tutorial {

class TutorialsDataController {
public:
    TutorialsDataController();

    [[nodiscard]] bool CheckShownTutorial(std::string_view id) const;
    [[nodiscard]] bool CheckRepeatTutorial(std::string_view id) const;
    // Appends and saves when the id is not listed yet; nothing otherwise. A write failure reaches the caller.
    void AddShownTutorial(std::string_view id);
    // Empties both lists and saves.
    void Reset();

    [[nodiscard]] const TutorialsData& GetData() const { return _data; }

private:
    TutorialsData _data;
};

}  // namespace Gameplay::Tutorial
