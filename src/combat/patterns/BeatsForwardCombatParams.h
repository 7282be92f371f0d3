#pragma once

#include "combat/patterns/BaseUnitCombatParams.h"

// A thrust straight ahead: the attacked cell and the one behind it, reaching a cell farther at the kind's middle tier
// and one more at its high tier. A line stops at the grid's edge.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class BeatsForwardCombatParams final : public BaseUnitCombatParams {
public:
    // In content: {"type": "BeatsForwardCombatParams"}
    static void DescribeFields(Engine::Fields<BeatsForwardCombatParams>& fields);

    BeatsForwardCombatParams() : BaseUnitCombatParams(UnitType::BeatsForward) {}

protected:
    void CollectCells(LevelCell& firstCell, Utilities::SideType sideType, std::optional<int> tier,
                      std::vector<LevelCell*>& cells) override;
};

}  // namespace Gameplay
