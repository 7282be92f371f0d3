/*
 * Restricts the base drag to merging. The preview starts from cleared targets and accepts the
 * hovered cell only if it passes the merge test, while the rule for other targets declines
 * whatever it is given.
 */
#include "field/movement/ToolMovementController.h"

#include "engine/content/Fields.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/highlight/LevelGridLightningController.h"

namespace Gameplay {

using Utilities::SideType;

void ToolMovementController::DescribeFields(Engine::Fields<ToolMovementController>&) {}

void ToolMovementController::DefiningBehavior(LevelCell&, LevelCell& endCell, SideType) {
    SetTargetMovementCell(nullptr);
    SetTargetCombatCell(nullptr);
    SetTargetSideType(SideType::Center);
    if (!IsBelowBorder(endCell) || !IsAvailableForMerge(endCell)) return;
    SetTargetMovementCell(&endCell);
    _levelGridLightningController->Movement(endCell);
}

bool ToolMovementController::IsAvailableForMerge(LevelCell& endCell) {
    Entity* own = GetEntity();
    Entity* other = endCell.GetEntity();
    // Kind and tier must both match: a tier 2 tool accepts another tier 2 tool of its kind but not
    // a tier 3 one.
    return own && other && other != own && endCell.GetType() == own->GetType() && other->GetTier() == own->GetTier();
}

bool ToolMovementController::TryPlaceForOtherCases(LevelCell&) {
    return false;
}

}  // namespace Gameplay
