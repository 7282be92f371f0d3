/*
 * Decides where a dragged unit may land and what it would attack from there. During the drag,
 * DefiningBehavior maps the hovered cell to a landing cell, and ChoosingBetweenAttackingAndMoving
 * then sets either a combat target or a plain move. At the drop, TryPlaceForOtherCases searches
 * anew around occupied targets, and its paths meet in MovementNextTo, which does the actual
 * placing. Both phases draw their types from the input settings, so a change to those lists
 * affects preview and drop together.
 */
#include "field/movement/UnitMovementController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/objects/UnitCombatController.h"
#include "combat/objects/UnitKnockdownController.h"
#include "combat/objects/UnitOneTimeHealthRestorer.h"
#include "combat/patterns/IAmplifier.h"
#include "data/content/InputSettings.h"
#include "engine/content/Fields.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/highlight/LevelGridLightningController.h"
#include "field/input/InputSystem.h"
#include "field/units/Unit.h"
#include "field/units/UnitsController.h"
#include "utilities/sides/SideTypeHelper.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

using Utilities::SideType;
using Utilities::SideTypeHelper;

namespace {

// Straight-line distance, used to rank candidate cells: (1,1) to (2,1) gives 1, while (1,1) to
// (2,2) gives about 1.41 and ranks behind it.
float Distance(glm::ivec2 a, glm::ivec2 b) {
    float dx = static_cast<float>(a.x - b.x);
    float dy = static_cast<float>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void UnitMovementController::DescribeFields(Engine::Fields<UnitMovementController>&) {}

// --- Preview -----------------------------------------------------------------------------------------------------

void UnitMovementController::DefiningBehavior(LevelCell& startCell, LevelCell& endCell, SideType sideType) {
    // Clears the previous cell's result first, since a plain move sets no combat target and would
    // otherwise keep the old one.
    SetTargetMovementCell(nullptr);
    SetTargetCombatCell(nullptr);
    SetTargetSideType(SideType::Center);
    ObjectType type = endCell.GetType();
    if (IsBelowBorder(endCell)) {
        if (Contains(_inputSettings->AvailableForPlacingTypes, type)) {
            ChoosingBetweenAttackingAndMoving(endCell, sideType);
            return;
        }
        if (Contains(_inputSettings->DestroingTypes, type)) {
            SideType attackSide = SideType::Center;
            if (LevelCell* beside = TryGetNextToDestroingCell(endCell, sideType, attackSide)) {
                // The unit stands on the neighbour, so the search starts there with the side that
                // points at the hovered object, not the pointer's side.
                ChoosingBetweenAttackingAndMoving(*beside, attackSide);
                return;
            }
        }
    }
    // Reached for cells not below the border, for types in neither list, and when no neighbour of
    // a listed target is acceptable. The side passed on points from the nearest cell back to the
    // hovered one.
    if (LevelCell* nearest = TryGetCellForOtherCases(endCell)) {
        ChoosingBetweenAttackingAndMoving(*nearest,
                                          LevelGrid::GetPositionOfSecondCellRelativeToFirst(*nearest, endCell, true));
        return;
    }
    // With no acceptable cell found, the home cell becomes the preview.
    SetTargetMovementCell(&startCell);
    _levelGridLightningController->Movement(startCell);
}

void UnitMovementController::ChoosingBetweenAttackingAndMoving(LevelCell& cell, SideType sideType) {
    if (TryFindCombatTarget(cell, sideType)) return;
    SetTargetMovementCell(&cell);
    _levelGridLightningController->Movement(cell);
}

bool UnitMovementController::TryFindCombatTarget(LevelCell& cell, SideType sideType) {
    UnitCombatController* combat = _unitCombatControllerTable->Get(&GetObject()).TryGet();
    LevelCell* baseTarget = nullptr;
    std::vector<LevelCell*> targets;
    SideType targetSide = SideType::Center;
    // The outputs are read only after a successful search. On failure no target has been set yet,
    // so the caller can go on with a plain move.
    if (!combat || !combat->ThereAreEnemiesNearby(cell) ||
        !combat->TrySearchTargets(cell, sideType, baseTarget, targets, targetSide))
        return false;
    SetTargetMovementCell(&cell);
    SetTargetCombatCell(baseTarget);
    // The targets are stored before the merge test, so a merge partner's cell keeps its combat
    // target and skips just the attack frames.
    SetTargetSideType(targetSide);
    // Over a merge partner the merge's frames say more than the fight's.
    if (IsAvailableForMerge(cell)) return true;
    _levelGridLightningController->Attack(cell, combat->GetCellsForAttackLightning(*baseTarget, targetSide), targetSide,
                                          combat->GetNeedShowSideArrow());
    return true;
}

void UnitMovementController::LightningCellsForAmplifier(LevelCell* endCell) {
    IAmplifier* amplifier = _amplifierTable->Get(&GetObject()).TryGet();
    if (!endCell || !amplifier) return;
    std::vector<LevelCell*> cells = amplifier->GetCellsForAmplifier(*endCell);
    // Keeps units and empty cells in the amplifier's frames; cells holding other kinds are dropped
    // from the list.
    std::erase_if(cells, [](const LevelCell* cell) {
        return cell->GetType() != ObjectType::Unit && cell->GetType() != ObjectType::None;
    });
    _levelGridLightningController->Amplifier(cells);
}

LevelCell* UnitMovementController::TryGetNextToDestroingCell(LevelCell& endCell, SideType sideType,
                                                             SideType& attackSide) const {
    const std::vector<ObjectType>& acceptable = _inputSettings->AvailableForPlacementNextToDestructibleTypes;
    // The cell facing the pointer's part of the enemy's cell, attacking toward that part; the border is not asked here.
    LevelCell* facing = nullptr;
    // Lookup and attack directions are opposites: for a pointer side of left, the neighbour on the
    // right is fetched and attacks left.
    if (_levelGrid->TryToGetNeighboringCell(SideTypeHelper::Mirror(sideType), &endCell, facing) &&
        Contains(acceptable, facing->GetType())) {
        attackSide = sideType;
        return facing;
    }
    // Every side neighbour lies at distance 1, so their order stays up, right, down, left.
    for (LevelCell* neighbour : _levelGrid->GetCellsAround(endCell, true)) {
        if (IsBelowBorder(*neighbour) && Contains(acceptable, neighbour->GetType())) {
            // Computed from the neighbour toward the hovered cell, because the pointer's side no
            // longer describes this pair. The first acceptable neighbour wins.
            attackSide = LevelGrid::GetPositionOfSecondCellRelativeToFirst(*neighbour, endCell, true);
            return neighbour;
        }
    }
    return nullptr;
}

// Null means the grid found no cell of an acceptable type; callers must handle it.
LevelCell* UnitMovementController::TryGetCellForOtherCases(LevelCell& endCell) const {
    LevelCell* nearest = nullptr;
    if (!_levelGrid->TryToGetNearestCellWithTypes(
            &endCell, _inputSettings->AvailableForPlacementNextToDestructibleTypes, nearest))
        return nullptr;
    return nearest;
}

// --- Merge -------------------------------------------------------------------------------------------------------

bool UnitMovementController::IsAvailableForMerge(LevelCell& endCell) {
    Entity* own = GetEntity();
    Unit* ownUnit = GetUnit();
    Entity* other = endCell.GetEntity();
    if (!own || !ownUnit || !other || other == own) return false;
    // This compares the general object kind and the tier; the unit's own type is compared below.
    // Two tier 2 units of different unit types pass here and still do not merge.
    if (endCell.GetType() != own->GetType() || other->GetTier() != own->GetTier()) return false;
    Unit* otherUnit = _unitTable->Get(endCell.GetEntityObject()).TryGet();
    return otherUnit && otherUnit->GetType() == ownUnit->GetType();
}

void UnitMovementController::AdditionalLogicForMerge(LevelCell& endCell) {
    // Two units become one, so the count falls by one.
    _unitsController->SetUnitsCount(_unitsController->GetUnitsCount() - 1);
    // The merged unit is whole and up again.
    Engine::SceneObject* merged = endCell.GetEntityObject();
    // The lookups go through the target cell, so it must still hold the surviving unit when this
    // runs. Either component may be absent.
    if (UnitOneTimeHealthRestorer* restorer = _unitHealthRestorerTable->Get(merged).TryGet()) restorer->MergeUnits();
    if (UnitKnockdownController* knockdown = _unitKnockdownControllerTable->Get(merged).TryGet())
        knockdown->MergeUnits();
}

// --- Other targets -----------------------------------------------------------------------------------------------

bool UnitMovementController::TryPlaceForOtherCases(LevelCell& endCell) {
    ObjectType type = endCell.GetType();
    // A failed attempt beside the target falls through to the environment test, so another kind
    // ends in false with nothing placed.
    if (Contains(_inputSettings->DestroingTypes, type) && TryToPlaceItNextToDestroingCell(endCell)) return true;
    return type == ObjectType::Environment && TryToPlaceItInAccessibleCell(endCell);
}

// Tries the cells the target object occupies, not just the hovered one, so a large object can be
// approached from another of its cells.
bool UnitMovementController::TryToPlaceItNextToDestroingCell(LevelCell& endCell) {
    const std::vector<ObjectType>& acceptable = _inputSettings->AvailableForPlacementNextToDestructibleTypes;
    // Nearest the hovered cell first; equals keep the grid's order.
    struct Candidate {
        float distance;
        size_t order;
        LevelCell* cell;
    };
    std::vector<Candidate> candidates;
    glm::ivec2 from = endCell.GetCoordinate();
    for (LevelCell* cell : _levelGrid->GetCellsWhereObjectIsLocated(endCell.GetEntityObject())) {
        // Cells without an acceptable neighbour are left out, as trying their sides could not
        // succeed.
        if (IsBelowBorder(*cell) && _levelGrid->ThereAreNeighboringCellWithTypes(*cell, acceptable))
            candidates.push_back({Distance(cell->GetCoordinate(), from), candidates.size(), cell});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // std::sort does not keep equal elements in order, so the stored index breaks ties.
        // Distances 1, 0, 1 with orders 0, 1, 2 sort to orders 1, 0, 2.
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });

    SideType side = _inputSystem->GetCellCurrentSideType();
    // The pointer's side comes first, then the turns to either hand, and the opposite side last.
    const SideType tries[] = {side, SideTypeHelper::Clockwise(side, true), SideTypeHelper::Counterclockwise(side, true),
                              SideTypeHelper::Mirror(side)};
    // The sides of a nearer cell are exhausted before a farther cell is tried, so closeness
    // outweighs the pointer's side.
    for (const Candidate& candidate : candidates) {
        for (SideType tried : tries) {
            if (TryToPlaceToNeighboringCell(*candidate.cell, tried)) return true;
        }
    }
    return false;
}

bool UnitMovementController::TryToPlaceToNeighboringCell(LevelCell& cell, SideType sideType) {
    LevelCell* neighbour = nullptr;
    if (!_levelGrid->TryToGetNeighboringCell(sideType, &cell, neighbour)) return false;
    return MovementNextTo(*neighbour, sideType);
}

bool UnitMovementController::TryToPlaceItInAccessibleCell(LevelCell& endCell) {
    LevelCell* nearest = TryGetCellForOtherCases(endCell);
    // The nearest cell need not touch the hovered one, so no attack direction is derived and
    // Center is passed.
    return nearest && MovementNextTo(*nearest, SideType::Center);
}

bool UnitMovementController::MovementNextTo(LevelCell& cell, SideType sideType) {
    ObjectType type = cell.GetType();
    // Must precede the empty-cell test, which would reject the occupied cell. If the occupant
    // stays, the false result lets the caller try another side.
    if (Contains(_inputSettings->AutoActivationTypes, type)) return MovementEntityAndActivatePreviousCellObject(cell);
    // An empty type is not enough: a cell reserved for an arrival also reads as empty, and landing
    // there would put two objects on it.
    if (type != ObjectType::None || !IsFreeCell(cell)) return false;
    // Attacking back toward the object it was dropped on.
    MovementEntity(cell, SideTypeHelper::Mirror(sideType));
    return true;
}

}  // namespace Gameplay
