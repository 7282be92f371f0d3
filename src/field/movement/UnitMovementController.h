#pragma once

#include "engine/di/Inject.h"
#include "field/movement/BaseMovementController.h"

// How a unit is dragged. Over a cell below the lowest border that it may be placed on, it previews that cell; over an
// enemy, container or border, the side neighbour facing the pointer's side of the enemy's cell (with the pointer in
// the lower part, the cell above), else the first acceptable side neighbour in the order up, right, down, left;
// over anything else the nearest acceptable cell; and where none is found, its own cell. Where it would stand beside
// something to attack, the preview frames what it would hit from there (with an arrow toward the attacked side for a
// pattern that has one) instead of the plain move; a medic also frames the units and empty cells it would boost. An
// equal unit (kind, tier and unit kind) merges with it; the field then counts one unit fewer, and the merged unit is
// whole again and up on its feet.
//
// Dropped on a destructible object through the rule for other targets, it takes a free side neighbour of the
// object's cells below the border, nearest the hovered cell first, trying the pointer's side, the side clockwise,
// the side counterclockwise and the opposite side; dropped on scenery, the nearest acceptable cell.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class IAmplifier;
class UnitCombatController;
class UnitKnockdownController;
class UnitOneTimeHealthRestorer;
class UnitsController;

class UnitMovementController final : public BaseMovementController {
public:
    // In content: {"type": "UnitMovementController"}
    static void DescribeFields(Engine::Fields<UnitMovementController>& fields);

protected:
    void DefiningBehavior(LevelCell& startCell, LevelCell& endCell, Utilities::SideType sideType) override;
    [[nodiscard]] bool IsAvailableForMerge(LevelCell& endCell) override;
    void AdditionalLogicForMerge(LevelCell& endCell) override;
    [[nodiscard]] bool TryPlaceForOtherCases(LevelCell& endCell) override;
    void LightningCellsForAmplifier(LevelCell* endCell) override;

private:
    // Previews standing on `cell`, attacking toward `sideType` when there is something to attack from there.
    void ChoosingBetweenAttackingAndMoving(LevelCell& cell, Utilities::SideType sideType);
    [[nodiscard]] bool TryFindCombatTarget(LevelCell& cell, Utilities::SideType sideType);
    // The cell beside a hovered destructible object the unit would stand on, and the side it would attack from there;
    // null when there is none.
    [[nodiscard]] LevelCell* TryGetNextToDestroingCell(LevelCell& endCell, Utilities::SideType sideType,
                                                       Utilities::SideType& attackSide) const;
    [[nodiscard]] LevelCell* TryGetCellForOtherCases(LevelCell& endCell) const;

    bool TryToPlaceItNextToDestroingCell(LevelCell& endCell);
    bool TryToPlaceToNeighboringCell(LevelCell& cell, Utilities::SideType sideType);
    bool TryToPlaceItInAccessibleCell(LevelCell& endCell);
    bool MovementNextTo(LevelCell& cell, Utilities::SideType sideType);

    Engine::Inject<UnitsController> _unitsController;
    Engine::Inject<Utilities::ComponentTable<UnitCombatController>> _unitCombatControllerTable;
    Engine::Inject<Utilities::ComponentTable<UnitOneTimeHealthRestorer>> _unitHealthRestorerTable;
    Engine::Inject<Utilities::ComponentTable<UnitKnockdownController>> _unitKnockdownControllerTable;
    Engine::Inject<Utilities::ComponentTable<IAmplifier>> _amplifierTable;
};

}  // namespace Gameplay
