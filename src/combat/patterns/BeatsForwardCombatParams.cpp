/*
 * Walks straight out from the attacked cell, taking each step from the cell found before it, so
 * the first missing cell ends the line.
 */
#include "combat/patterns/BeatsForwardCombatParams.h"

#include "engine/content/Fields.h"

namespace Gameplay {

void BeatsForwardCombatParams::DescribeFields(Engine::Fields<BeatsForwardCombatParams>&) {}

void BeatsForwardCombatParams::CollectCells(LevelCell& firstCell, Utilities::SideType sideType, std::optional<int> tier,
                                            std::vector<LevelCell*>& cells) {
    const int t = GetTier(tier);
    cells.push_back(&firstCell);
    LevelCell* second = Step(&firstCell, sideType);
    if (!AddIfAny(second, cells) || t < GetMiddleTier()) return;
    LevelCell* third = Step(second, sideType);
    if (!AddIfAny(third, cells) || t < GetHighTier()) return;
    // Reached only at the high tier: four cells at most, against three at the middle tier.
    AddIfAny(Step(third, sideType), cells);
}

}  // namespace Gameplay
