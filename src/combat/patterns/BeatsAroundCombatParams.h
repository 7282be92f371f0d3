#pragma once

#include "combat/patterns/BaseUnitCombatParams.h"

// A whirl around the unit's own cell (the cell behind the attacked one): its four sides, from the middle tier also
// its four corners, and from the high tier one cell farther along each side. It has no direction, so the drag shows
// no arrow.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class BeatsAroundCombatParams final : public BaseUnitCombatParams {
public:
    // In content: {"type": "BeatsAroundCombatParams"}
    static void DescribeFields(Engine::Fields<BeatsAroundCombatParams>& fields);

    BeatsAroundCombatParams() : BaseUnitCombatParams(UnitType::BeatsAround) {}
    [[nodiscard]] bool GetNeedShowSideArrow() const override { return false; }

protected:
    void CollectCells(LevelCell& firstCell, Utilities::SideType sideType, std::optional<int> tier,
                      std::vector<LevelCell*>& cells) override;
};

}  // namespace Gameplay
