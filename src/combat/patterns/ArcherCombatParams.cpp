/*
 * Builds the archer's pattern by stepping from the attacked cell away from the archer, farther as
 * the tier rises. The base class supplies the steps, the tier and its thresholds, and filters the
 * result for real attacks.
 */
#include "combat/patterns/ArcherCombatParams.h"

#include "engine/content/Fields.h"
#include "field/grid/LevelCell.h"
#include "utilities/sides/SideTypeHelper.h"

namespace Gameplay {

using Utilities::SideType;
using Utilities::SideTypeHelper;

void ArcherCombatParams::DescribeFields(Engine::Fields<ArcherCombatParams>&) {}

void ArcherCombatParams::CollectCells(LevelCell& firstCell, SideType sideType, std::optional<int> tier,
                                      std::vector<LevelCell*>& cells) {
    const int t = GetTier(tier);
    LevelCell* first = Step(&firstCell, sideType);
    // With no cell behind the target the pattern stays empty. Past this point `cells` holds at
    // least one entry, which the `back()` call at the end relies on.
    if (!AddIfAny(first, cells)) return;
    if (t >= GetMiddleTier()) {
        LevelCell* second = Step(first, sideType);
        LevelCell* third = Step(second, sideType);
        // The second cell is kept even when the third is missing; the fan needs both.
        if (AddIfAny(second, cells) && AddIfAny(third, cells) && t >= GetHighTier()) {
            for (SideType spread :
                 {sideType, SideTypeHelper::Clockwise(sideType, false),
                  SideTypeHelper::Counterclockwise(sideType, false), SideTypeHelper::Clockwise(sideType, true),
                  SideTypeHelper::Counterclockwise(sideType, true)})
                AddIfAny(Step(third, spread), cells);
        }
    }
    // The object in front covers the whole line: nothing flies past it. A preview at a given tier shows the line.
    if (!tier && cells.back()->GetEntityObject() == firstCell.GetEntityObject()) cells.clear();
}

}  // namespace Gameplay
