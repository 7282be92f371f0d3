#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// What the cell factory needs to make a cell: where it stands in the world and its (column, row).
namespace Gameplay {

struct LevelCellParams {
    glm::vec3 Position{0};
    glm::ivec2 Coordinate{0};
};

}  // namespace Gameplay
