/*
 * Shares the work common to attack patterns: a subclass lists raw cells in `CollectCells`, and
 * this class turns them into a preview or into real targets. Previews return the list as it is, at
 * a given tier if there is one. Target searches use the unit's own tier and keep only living
 * objects of attackable kinds, each once.
 */
#include "combat/patterns/BaseUnitCombatParams.h"

#include <algorithm>

#include "combat/health/DeathMark.h"
#include "data/Constants.h"
#include "data/content/InputSettings.h"
#include "data/settings/UnitImprovementSettings.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void BaseUnitCombatParams::OnCreated() {
    _entity = _entitiesTable->Get(&GetObject());
}

std::vector<LevelCell*> BaseUnitCombatParams::GetCells(LevelCell& firstCell, Utilities::SideType sideType,
                                                       std::optional<int> tier) {
    std::vector<LevelCell*> cells;
    CollectCells(firstCell, sideType, tier, cells);
    return cells;
}

std::vector<LevelCell*> BaseUnitCombatParams::GetEnemyCells(LevelCell& firstCell, Utilities::SideType sideType) {
    std::vector<LevelCell*> cells;
    CollectEnemyCells(firstCell, sideType, cells);
    return cells;
}

void BaseUnitCombatParams::CollectEnemyCells(LevelCell& firstCell, Utilities::SideType sideType,
                                             std::vector<LevelCell*>& cells) {
    // `CollectCells` may only append, so a buffer reused by the caller is emptied first.
    cells.clear();
    CollectCells(firstCell, sideType, std::nullopt, cells);
    const std::vector<ObjectType>& attacked = _inputSettings->DestroingTypes;
    // The list is filtered in place: the first `kept` entries are the accepted ones. `kept` never
    // passes the cell being read, so no unread entry is overwritten.
    size_t kept = 0;
    for (LevelCell* cell : cells) {
        if (std::find(attacked.begin(), attacked.end(), cell->GetType()) == attacked.end()) continue;
        const Engine::SceneObject* object = cell->GetEntityObject();
        if (_deathMarkTable->Has(object)) continue;
        // A large object is attacked at its first cell in the pattern's order.
        auto end = cells.begin() + static_cast<std::ptrdiff_t>(kept);
        // Compares with accepted cells only. If cells 1 and 2 belong to one object and cell 3 to
        // another, cells 1 and 3 remain, so the large object is not hit twice.
        if (std::any_of(cells.begin(), end,
                        [object](const LevelCell* other) { return other->GetEntityObject() == object; }))
            continue;
        cells[kept++] = cell;
    }
    cells.resize(kept);
}

// Null in gives null out, so steps can be chained past the edge of the grid without a check after
// each one.
LevelCell* BaseUnitCombatParams::Step(LevelCell* from, Utilities::SideType sideType) const {
    LevelCell* to = nullptr;
    if (!from || !_levelGrid->TryToGetNeighboringCell(sideType, from, to)) return nullptr;
    return to;
}

bool BaseUnitCombatParams::AddIfAny(LevelCell* cell, std::vector<LevelCell*>& cells) {
    if (!cell) return false;
    cells.push_back(cell);
    return true;
}

int BaseUnitCombatParams::GetTier(std::optional<int> tier) const {
    // A given tier wins over the unit's own; without an entity the minimal tier applies.
    if (tier) return *tier;
    const Entity* entity = _entity.TryGet();
    return entity ? entity->GetTier() : Constants::MINIMAL_UNIT_TIER;
}

int BaseUnitCombatParams::GetMiddleTier() const {
    return _unitImprovementSettings->GetMiddleTier(_kind);
}

int BaseUnitCombatParams::GetHighTier() const {
    return _unitImprovementSettings->GetHighTier(_kind);
}

}  // namespace Gameplay
