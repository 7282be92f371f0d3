#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "data/enums/GridKinds.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Factory.h"
#include "engine/di/Inject.h"
#include "framework/records/Array2D.h"
#include "utilities/sides/SideType.h"

// The cells of the current level, 9 columns by as many rows as the level is deep, and every question the rules ask
// of them. `GetCellList` holds the cells column by column, each from row 0 up: every query that scans it answers in
// that order, and where one picks a single match it keeps the first, so this order breaks every tie of the game.
// Out parameters are always written; a failed `Try` lookup leaves the given cell (the nearest search: null) there.
// Queries that return lists fill a new list per call; the neighbour lookups index the cells directly. Once the level
// the cells were built for is destroyed the grid is empty until the next `Initialize`, so no query reaches a cell
// that is gone.
namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Gameplay {

class Level;
class LevelCell;
class LevelReference;
struct LevelCellParams;

class LevelGrid final : public Engine::Object {
public:
    using ObjectTypes = std::span<const ObjectType>;

    // Builds the cells of the current level, replacing those of the previous one.
    void Initialize();

    // The cell under the level's spawn point, found the first time it is asked for after a level start; null when
    // the spawn point stands over no cell.
    [[nodiscard]] LevelCell* GetSpawnPoint();
    void SetSpawnPoint(LevelCell* cell);

    [[nodiscard]] Level* GetLevel() const;
    [[nodiscard]] int GetRows() const { return _rows; }
    [[nodiscard]] const std::vector<LevelCell*>& GetCellList() const;
    // The cell at `coordinate`, which must exist.
    [[nodiscard]] LevelCell& GetLevelCellByCoordinate(glm::ivec2 coordinate) const;
    // The cell at `coordinate`; null outside the grid.
    [[nodiscard]] LevelCell* TryGetCell(glm::ivec2 coordinate) const;

    bool TryToGetNeighboringCell(Utilities::SideType sideType, LevelCell* inLevelCell, LevelCell*& outLevelCell) const;
    [[nodiscard]] bool ThereAreNeighboringCellWithTypes(LevelCell& levelCell, ObjectTypes types) const;
    // Up, Right, Down, Left.
    [[nodiscard]] std::vector<LevelCell*> GetNeighboringCellsWithTypes(LevelCell& levelCell, ObjectTypes types) const;
    // Clockwise from Up: the four sides with `onlyBasic`, else the eight directions.
    [[nodiscard]] std::vector<LevelCell*> GetCellsAround(LevelCell& centerCell, bool onlyBasic) const;
    // Where `secondCell` lies seen from `firstCell`; with `basicOnly` the row difference wins over the column.
    [[nodiscard]] static Utilities::SideType GetPositionOfSecondCellRelativeToFirst(const LevelCell& firstCell,
                                                                                    const LevelCell& secondCell,
                                                                                    bool basicOnly);
    // Every cell whose occupant is `gameObject` (for null: every empty cell).
    [[nodiscard]] std::vector<LevelCell*> GetCellsWhereObjectIsLocated(const Engine::SceneObject* gameObject) const;
    // The nearest cell of `types` below the borders, by coordinate distance (ties in list order); `inLevelCell`
    // itself only with `includeIn`.
    bool TryToGetNearestCellWithTypes(LevelCell* inLevelCell, ObjectTypes types, LevelCell*& outLevelCell,
                                      bool includeIn = false) const;
    // The first empty cell on a serpentine walk from `startLevelCell`: along the row, then one row up and back. A
    // building ends the walk, as does the top row.
    bool TryToGetNextFreeCellInSnake(LevelCell* startLevelCell, LevelCell*& outLevelCell) const;
    // The given cells, then the cell above each (none above the top row), for the head office's two rows.
    [[nodiscard]] std::vector<LevelCell*> GetCellsForHeadOffice(const std::vector<LevelCell*>& borderLevelCells) const;
    // Every cell's damage multiplier back to 1.
    void ClearAmplifiers();

    // Cells taken by something still on its way (a spawner whose template is loading, a dragged unit's home): the
    // serpentine walk passes over them as if they were occupied, so two arrivals never pick one cell.
    void Reserve(LevelCell& cell);
    void Release(LevelCell& cell);
    [[nodiscard]] bool IsReserved(const LevelCell& cell) const;

private:
    // Forgets the cells once their level is gone; true while they stand.
    bool CheckCells() const;

    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<Engine::Factory<LevelCell, LevelCellParams>> _levelCellFactory;

    mutable Brennic::Array2D<LevelCell*> _cells;
    mutable std::vector<LevelCell*> _cellList;
    mutable int _rows = 0;
    Engine::Ref<Level> _builtFor;
    std::vector<Engine::Ref<LevelCell>> _reserved;
    Engine::Ref<LevelCell> _spawnPoint;
};

}  // namespace Gameplay
