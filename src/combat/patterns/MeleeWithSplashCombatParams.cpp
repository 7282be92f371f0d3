/*
 * Lays the line through the attacked cell first, then the splash on its two sides. The list comes
 * out in that order, which matters because an object covering several cells is kept at the first
 * one listed.
 */
#include "combat/patterns/MeleeWithSplashCombatParams.h"

#include "engine/content/Fields.h"
#include "utilities/sides/SideTypeHelper.h"

namespace Gameplay {

using Utilities::SideType;
using Utilities::SideTypeHelper;

void MeleeWithSplashCombatParams::DescribeFields(Engine::Fields<MeleeWithSplashCombatParams>&) {}

void MeleeWithSplashCombatParams::CollectCells(LevelCell& firstCell, SideType sideType, std::optional<int> tier,
                                               std::vector<LevelCell*>& cells) {
    const int t = GetTier(tier);
    const int middle = GetMiddleTier();
    const int high = GetHighTier();

    // The line through the attacked cell.
    cells.push_back(&firstCell);
    LevelCell* second = Step(&firstCell, sideType);
    AddIfAny(second, cells);
    // `second` may be null at the grid's edge; `Step` then answers null, so the later steps need
    // no check.
    LevelCell* third = Step(second, sideType);
    if (t >= middle) AddIfAny(third, cells);
    if (t >= high) AddIfAny(Step(third, sideType), cells);
    if (t < middle) return;

    // The splash on either side behind it, a line of its own from the high tier.
    for (SideType splash :
         {SideTypeHelper::Clockwise(sideType, false), SideTypeHelper::Counterclockwise(sideType, false)}) {
        LevelCell* side = Step(&firstCell, splash);
        // A missing side cell skips that side only, so the other is still tried. At most five
        // cells are hit at the middle tier and, with two more per side and a longer line, ten at
        // the high one.
        if (!AddIfAny(side, cells) || t < high) continue;
        LevelCell* behind = Step(side, sideType);
        if (AddIfAny(behind, cells)) AddIfAny(Step(behind, sideType), cells);
    }
}

}  // namespace Gameplay
