#pragma once

#include <nlohmann/json.hpp>

// The fields of the `state` answer that describe the tutorial:
//   tutorial         null, or the running lesson: its "id", the shown "step" (-1 while the first waits), whether it
//                    is "shown" (its delay over), the spotlight's "window" ([x, y, width, height] in screen pixels,
//                    null when none is open), the hand's fingertip "hand" ([x, y], null when hidden), the text
//                    "panel" ([x, y, width, height], null while no text shows), its "text", the "element" it
//                    points at (the step's element id) and the "targetCells" of the grid objects it points at
//   tutorialsShown   the ids in the tutorial record, in the order they were shown
namespace Testing {

class Driver;

[[nodiscard]] nlohmann::ordered_json WriteTutorial(Driver& driver);
[[nodiscard]] nlohmann::ordered_json WriteTutorialsShown(Driver& driver);

}  // namespace Testing
