#include "combat/patterns/BeatsAroundCombatParams.h"

#include "engine/content/Fields.h"
#include "utilities/sides/SideTypeHelper.h"

namespace Gameplay {

using Utilities::SideType;

void BeatsAroundCombatParams::DescribeFields(Engine::Fields<BeatsAroundCombatParams>&) {}

void BeatsAroundCombatParams::CollectCells(LevelCell& firstCell, SideType sideType, std::optional<int> tier,
                                           std::vector<LevelCell*>& cells) {
    const int t = GetTier(tier);
    // The unit's own cell is behind the attacked one; attacked from no side, the whirl turns around that cell itself.
    LevelCell* own = Step(&firstCell, Utilities::SideTypeHelper::Mirror(sideType));
    if (!own) own = &firstCell;

    for (SideType side : {SideType::Up, SideType::Right, SideType::Down, SideType::Left}) {
        LevelCell* near = Step(own, side);
        if (AddIfAny(near, cells) && t >= GetHighTier()) AddIfAny(Step(near, side), cells);
    }
    if (t < GetMiddleTier()) return;
    for (SideType corner : {SideType::UpRight, SideType::DownRight, SideType::DownLeft, SideType::UpLeft})
        AddIfAny(Step(own, corner), cells);
}

}  // namespace Gameplay
