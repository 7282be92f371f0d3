#pragma once

#include <optional>
#include <vector>

#include "utilities/sides/SideType.h"

// A unit's attack pattern: which cells it hits when it attacks a neighbouring cell toward a side, growing with its
// tier. `GetCells` lists the cells in the pattern's order, for the unit's current tier unless one is given (the drag
// preview and the tutorial ask for given tiers); a line stops at the grid's edge. `GetEnemyCells` keeps of those (at
// the current tier) the cells that hold something to damage, each object once, at its first cell.
namespace Gameplay {

class LevelCell;

class IUnitCombatParams {
public:
    virtual ~IUnitCombatParams() = default;

    // Whether dragging the unit shows an arrow toward the side it would attack.
    [[nodiscard]] virtual bool GetNeedShowSideArrow() const = 0;
    [[nodiscard]] virtual std::vector<LevelCell*> GetCells(LevelCell& firstCell, Utilities::SideType sideType,
                                                           std::optional<int> tier = std::nullopt) = 0;
    [[nodiscard]] virtual std::vector<LevelCell*> GetEnemyCells(LevelCell& firstCell, Utilities::SideType sideType) = 0;
    // `GetEnemyCells` into a list the caller keeps, emptied first, so that a search run every frame allocates nothing
    // once the list has grown.
    virtual void CollectEnemyCells(LevelCell& firstCell, Utilities::SideType sideType, std::vector<LevelCell*>& cells) {
        cells = GetEnemyCells(firstCell, sideType);
    }
};

}  // namespace Gameplay
