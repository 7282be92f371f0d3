#pragma once

#include <string_view>

// Numbers the game is made around.
namespace Gameplay::Constants {

constexpr int GRID_COLUMNS = 9;           // columns of every level grid
constexpr float CELL_SIZE = 1.0f;         // world size of a cell
constexpr int LEVELS_COUNT = 10;          // levels the game is made for (the levels played are those listed)
constexpr int UNIT_TYPES_INTO_LEVEL = 3;  // unit kinds available in one level
constexpr int MINIMAL_UNIT_TIER = 1;
constexpr int MINIMAL_ENEMY_TIER = 1;
constexpr std::string_view NAN_TEXT = "NaN";  // shown for a value that is not a number

}  // namespace Gameplay::Constants
