/*
 * Serves two separate uses of the unit: its own attack, which is a single cell, and the damage
 * bonus it gives to the cells around it. The bonus follows the unit's tier, while the ring of
 * cells is the same at every tier.
 */
#include "combat/patterns/SupporterCombatParams.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

using Utilities::SideType;

void SupporterCombatParams::DescribeFields(Engine::Fields<SupporterCombatParams>&) {}

float SupporterCombatParams::GetIncrease() const {
    const int t = GetTier(std::nullopt);
    const int middle = GetMiddleTier();
    const int high = GetHighTier();
    // Each band includes its lower bound: with thresholds of 4 and 7, tiers 1 to 3 give 0.25,
    // tiers 4 to 6 give 0.5 and tier 7 gives 1.
    if (0 < t && t < middle) return LowIncrease;
    if (middle <= t && t < high) return MiddleIncrease;
    if (t >= high) return HighIncrease;
    return 0.0f;
}

std::vector<LevelCell*> SupporterCombatParams::GetCellsForAmplifier(LevelCell& centerCell) {
    std::vector<LevelCell*> cells;
    CollectCellsForAmplifier(centerCell, cells);
    return cells;
}

void SupporterCombatParams::CollectCellsForAmplifier(LevelCell& centerCell, std::vector<LevelCell*>& cells) {
    cells.clear();
    for (SideType side : {SideType::Up, SideType::UpRight, SideType::Right, SideType::DownRight, SideType::Down,
                          SideType::DownLeft, SideType::Left, SideType::UpLeft})
        AddIfAny(Step(&centerCell, side), cells);
}

void SupporterCombatParams::CollectCells(LevelCell& firstCell, SideType, std::optional<int>,
                                         std::vector<LevelCell*>& cells) {
    cells.push_back(&firstCell);
}

void SupporterCombatParams::OnDestroyed() {
    // The table is reached through injection, so a component destroyed before it was injected has
    // none to leave.
    if (_amplifierTable.IsInjected()) _amplifierTable->Del(&GetObject());
}

}  // namespace Gameplay
