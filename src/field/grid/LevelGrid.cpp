/*
 * Builds the level's cells and answers questions about them: lookup by coordinate, neighbours,
 * nearest cell of a kind and next free cell. `Initialize` fills a two-dimensional array for
 * indexed access and a flat list for scans, both holding raw pointers. The queries therefore go
 * through `CheckCells`, directly or by way of `GetCellList`, which stops using those pointers once
 * the level they were built for is gone. Occupants live in the cells themselves, while
 * reservations and the spawn cell are kept here.
 */
#include "field/grid/LevelGrid.h"

#include <algorithm>
#include <cmath>

#include "data/Constants.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelCellParams.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "field/level/SpawnPoint.h"

namespace Gameplay {

using Utilities::SideType;

namespace {

bool Contains(LevelGrid::ObjectTypes types, ObjectType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Straight-line distance in cells, not steps: (0, 0) to (3, 4) gives 5.
float Distance(glm::ivec2 a, glm::ivec2 b) {
    float dx = static_cast<float>(a.x - b.x);
    float dy = static_cast<float>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

// `GetCellList` returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<LevelCell*> NoCells;

}  // namespace

void LevelGrid::Initialize() {
    Level* current = _levelReference->GetValue();
    if (!current) throw Engine::InvalidOperationError("The grid was asked to build the cells of no level");
    Level& level = *current;
    float up = level.GetUpEdge().GetPosition().z;
    float down = level.GetDownEdge().GetPosition().z;
    // Single precision, halves to even, as the level files were measured.
    _rows = static_cast<int>(std::nearbyint((up + 0.5f) - (down - 0.5f)));
    _cells = Brennic::Array2D<LevelCell*>(Constants::GRID_COLUMNS, std::max(_rows, 0));
    _cellList.clear();
    _reserved.clear();
    _spawnPoint = {};
    _builtFor = Engine::Ref<Level>(&level);
    // Columns are the outer loop, so the list runs (0, 0), (0, 1) and so on up a column before the
    // next one. `TryToGetNearestCellWithTypes` settles ties by this order.
    for (int x = 0; x < Constants::GRID_COLUMNS; ++x) {
        for (int y = 0; y < _rows; ++y) {
            // Column 4 stands at x 0. With the lower edge at -3, cell (0, 0) stands at (-4, 0, -3)
            // and cell (5, 2) at (1, 0, -1).
            LevelCellParams params{glm::vec3(static_cast<float>(x - 4), 0.0f, down + static_cast<float>(y)), {x, y}};
            LevelCell* cell = _levelCellFactory->Create(params).Get();
            _cells(x, y) = cell;
            if (std::find(_cellList.begin(), _cellList.end(), cell) == _cellList.end()) _cellList.push_back(cell);
        }
    }
}

// Tells whether the level the cells were built for still exists. If not, the first call drops the
// pointers and the row count, and later ones find the list already empty.
bool LevelGrid::CheckCells() const {
    if (_builtFor) return true;
    if (!_cellList.empty()) {
        _cellList.clear();
        _cells = {};
        _rows = 0;
    }
    return false;
}

Level* LevelGrid::GetLevel() const {
    return _levelReference->GetValue();
}

const std::vector<LevelCell*>& LevelGrid::GetCellList() const {
    return CheckCells() ? _cellList : NoCells;
}

LevelCell* LevelGrid::GetSpawnPoint() {
    if (!CheckCells()) return nullptr;
    if (!_spawnPoint) {
        Level* level = GetLevel();
        // The spawn point is asked to refresh its cell, and the answer is then read from
        // `_spawnPoint`, which `SetSpawnPoint` writes. It stays null if the refresh set no cell.
        if (SpawnPoint* spawnPoint = level ? level->GetSpawnPoint() : nullptr) spawnPoint->UpdateCellReference();
    }
    return _spawnPoint.TryGet();
}

void LevelGrid::SetSpawnPoint(LevelCell* cell) {
    _spawnPoint = Engine::Ref<LevelCell>(cell);
}

// Scans the list and throws when nothing matches, also when there are no cells at all.
// `TryGetCell` answers the same question by index and returns null instead.
LevelCell& LevelGrid::GetLevelCellByCoordinate(glm::ivec2 coordinate) const {
    for (LevelCell* cell : GetCellList()) {
        if (cell->GetCoordinate() == coordinate) return *cell;
    }
    throw Engine::ArgumentOutOfRangeError("The grid has no cell at (" + std::to_string(coordinate.x) + ", " +
                                          std::to_string(coordinate.y) + ")");
}

LevelCell* LevelGrid::TryGetCell(glm::ivec2 coordinate) const {
    if (!CheckCells()) return nullptr;
    if (coordinate.x < 0 || coordinate.y < 0 || coordinate.x >= Constants::GRID_COLUMNS || coordinate.y >= _rows)
        return nullptr;
    return _cells(coordinate.x, coordinate.y);
}

bool LevelGrid::TryToGetNeighboringCell(SideType sideType, LevelCell* inLevelCell, LevelCell*& outLevelCell) const {
    // On failure the output is the starting cell, not null, so callers must go by the return
    // value: asking for Left from (0, 0) returns false and leaves (0, 0) in it.
    outLevelCell = inLevelCell;
    if (!inLevelCell || !CheckCells()) return false;
    glm::ivec2 at = inLevelCell->GetCoordinate();
    // Rows grow toward Up and columns toward Right. A diagonal needs both of its directions to be
    // open, so UpLeft fails anywhere in column 0.
    bool up = at.y + 1 < _rows;
    bool right = at.x + 1 < Constants::GRID_COLUMNS;
    bool down = at.y >= 1;
    bool left = at.x >= 1;
    glm::ivec2 step{0};
    bool valid = false;
    switch (sideType) {
        case SideType::Up: valid = up, step = {0, 1}; break;
        case SideType::Right: valid = right, step = {1, 0}; break;
        case SideType::Down: valid = down, step = {0, -1}; break;
        case SideType::Left: valid = left, step = {-1, 0}; break;
        case SideType::UpRight: valid = up && right, step = {1, 1}; break;
        case SideType::DownRight: valid = down && right, step = {1, -1}; break;
        case SideType::DownLeft: valid = down && left, step = {-1, -1}; break;
        case SideType::UpLeft: valid = up && left, step = {-1, 1}; break;
        // `Center`, like other values that name no direction, has no neighbour.
        default: return false;
    }
    if (!valid) return false;
    LevelCell* found = TryGetCell(at + step);
    if (!found) return false;
    outLevelCell = found;
    return true;
}

bool LevelGrid::ThereAreNeighboringCellWithTypes(LevelCell& levelCell, ObjectTypes types) const {
    // Diagonal neighbours do not count here. Listing `None` among the types makes an empty
    // neighbour match.
    for (SideType side : {SideType::Up, SideType::Right, SideType::Down, SideType::Left}) {
        LevelCell* neighbour = nullptr;
        if (TryToGetNeighboringCell(side, &levelCell, neighbour) && Contains(types, neighbour->GetType())) return true;
    }
    return false;
}

std::vector<LevelCell*> LevelGrid::GetNeighboringCellsWithTypes(LevelCell& levelCell, ObjectTypes types) const {
    std::vector<LevelCell*> result;
    for (SideType side : {SideType::Up, SideType::Right, SideType::Down, SideType::Left}) {
        LevelCell* neighbour = nullptr;
        if (TryToGetNeighboringCell(side, &levelCell, neighbour) && Contains(types, neighbour->GetType()))
            result.push_back(neighbour);
    }
    return result;
}

// The result runs clockwise from Up and leaves out sides beyond the edge, so a position in it does
// not identify a side. In a grid of at least two by two, (0, 0) yields Up, UpRight and Right, or
// just Up and Right with `onlyBasic`.
std::vector<LevelCell*> LevelGrid::GetCellsAround(LevelCell& centerCell, bool onlyBasic) const {
    static constexpr SideType Basic[] = {SideType::Up, SideType::Right, SideType::Down, SideType::Left};
    static constexpr SideType All[] = {SideType::Up,   SideType::UpRight,  SideType::Right, SideType::DownRight,
                                       SideType::Down, SideType::DownLeft, SideType::Left,  SideType::UpLeft};
    std::span<const SideType> sides = onlyBasic ? std::span<const SideType>(Basic) : std::span<const SideType>(All);
    std::vector<LevelCell*> result;
    for (SideType side : sides) {
        LevelCell* neighbour = nullptr;
        if (TryToGetNeighboringCell(side, &centerCell, neighbour)) result.push_back(neighbour);
    }
    return result;
}

SideType LevelGrid::GetPositionOfSecondCellRelativeToFirst(const LevelCell& firstCell, const LevelCell& secondCell,
                                                           bool basicOnly) {
    glm::ivec2 delta = secondCell.GetCoordinate() - firstCell.GetCoordinate();
    // Rows are compared before columns and only the signs matter. From (0, 0) to (3, 1) the answer
    // is UpRight, but with `basicOnly` it is Up, although the column difference is larger. Left
    // and Right are returned only within one row, and equal coordinates give Center.
    if (delta.y < 0) {
        if (basicOnly || delta.x == 0) return SideType::Down;
        return delta.x < 0 ? SideType::DownLeft : SideType::DownRight;
    }
    if (delta.y > 0) {
        if (basicOnly || delta.x == 0) return SideType::Up;
        return delta.x < 0 ? SideType::UpLeft : SideType::UpRight;
    }
    if (delta.x < 0) return SideType::Left;
    if (delta.x > 0) return SideType::Right;
    return SideType::Center;
}

std::vector<LevelCell*> LevelGrid::GetCellsWhereObjectIsLocated(const Engine::SceneObject* gameObject) const {
    std::vector<LevelCell*> result;
    for (LevelCell* cell : GetCellList()) {
        // A null `gameObject` equals the occupant of an empty cell, so passing null lists the
        // empty cells.
        if (cell->GetEntityObject() == gameObject) result.push_back(cell);
    }
    return result;
}

bool LevelGrid::TryToGetNearestCellWithTypes(LevelCell* inLevelCell, ObjectTypes types, LevelCell*& outLevelCell,
                                             bool includeIn) const {
    // Unlike the neighbour search, a failed search leaves null here.
    outLevelCell = nullptr;
    if (!inLevelCell) return false;
    Level* level = GetLevel();
    glm::ivec2 from = inLevelCell->GetCoordinate();
    float best = 0;
    for (LevelCell* cell : GetCellList()) {
        if (cell == inLevelCell && !includeIn) continue;
        if (!Contains(types, cell->GetType())) continue;
        // Cells that the level does not place below its border are left out, however near they
        // are.
        if (level && !level->IsBelowBorder(cell->GetTransform().GetPosition())) continue;
        // A strict comparison keeps the earliest of equals, as a stable sort would.
        float distance = Distance(cell->GetCoordinate(), from);
        // The null test accepts the first candidate, since `best` holds no distance yet. From (2,
        // 2), the cells (1, 2) and (2, 1) are both at distance 1, and (1, 2) wins because its
        // column comes earlier in the list.
        if (!outLevelCell || distance < best) {
            outLevelCell = cell;
            best = distance;
        }
    }
    return outLevelCell != nullptr;
}

bool LevelGrid::TryToGetNextFreeCellInSnake(LevelCell* startLevelCell, LevelCell*& outLevelCell) const {
    outLevelCell = startLevelCell;
    if (!startLevelCell || !CheckCells()) return false;
    glm::ivec2 at = startLevelCell->GetCoordinate();
    // The walk starts to the right whatever the row, and turns at each edge. From (2, 1) it tries
    // the rest of row 1, then row 2 from the last column leftward, then row 3 from column 0; (0,
    // 1) and (1, 1) are not tried.
    int direction = 1;
    while (true) {
        // A start that is no cell of this grid, or a cell that was never made, ends the walk.
        LevelCell* cell = TryGetCell(at);
        if (!cell) return false;
        // The start itself is tested first and is returned if free. A reserved cell is passed over
        // although it has no occupant.
        if (cell->GetType() == ObjectType::None && !IsReserved(*cell)) {
            outLevelCell = cell;
            return true;
        }
        if (at.x + direction >= 0 && at.x + direction < Constants::GRID_COLUMNS) {
            at.x += direction;
        } else {
            // At the edge the column stays the same while the row goes up, so consecutive cells of
            // the walk touch.
            at.y += 1;
            direction = -direction;
        }
        // `at` has already moved on, but `cell` is still the one just tested: a building on it
        // ends the walk, even at the start. On this failure the output still holds the start cell.
        if (cell->GetType() == ObjectType::Building || at.y >= _rows) return false;
    }
}

// Adds the cells directly above the given ones, after them: (3, 0), (4, 0) gives (3, 0), (4, 0),
// (3, 1), (4, 1). A cell in the top row adds nothing, and duplicates are not removed, so (3, 0),
// (3, 1) lists (3, 1) twice.
std::vector<LevelCell*> LevelGrid::GetCellsForHeadOffice(const std::vector<LevelCell*>& borderLevelCells) const {
    std::vector<LevelCell*> result(borderLevelCells.begin(), borderLevelCells.end());
    for (LevelCell* cell : borderLevelCells) {
        LevelCell* above = nullptr;
        if (TryToGetNeighboringCell(SideType::Up, cell, above)) result.push_back(above);
    }
    return result;
}

void LevelGrid::ClearAmplifiers() {
    // 1 is the neutral multiplier and the value a new cell starts with.
    for (LevelCell* cell : GetCellList()) cell->SetAmplifiers(1.0f);
}

void LevelGrid::Reserve(LevelCell& cell) {
    // Reservations are not counted: after two calls for the same cell, one `Release` frees it.
    if (!IsReserved(cell)) _reserved.emplace_back(&cell);
}

void LevelGrid::Release(LevelCell& cell) {
    // References to cells that no longer exist are swept out along with the released one.
    std::erase_if(_reserved, [&](const Engine::Ref<LevelCell>& reserved) { return reserved == &cell || !reserved; });
}

bool LevelGrid::IsReserved(const LevelCell& cell) const {
    for (const auto& reserved : _reserved) {
        if (reserved == &cell) return true;
    }
    return false;
}

}  // namespace Gameplay
