#pragma once

#include "combat/patterns/BaseUnitCombatParams.h"

// A hammer blow that splashes: the attacked cell and the one behind it; from the middle tier one cell farther and the
// two cells diagonally behind the attacked one on either side, and from the high tier the whole band three deep and
// three wide behind the attacked cell.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class MeleeWithSplashCombatParams final : public BaseUnitCombatParams {
public:
    // In content: {"type": "MeleeWithSplashCombatParams"}
    static void DescribeFields(Engine::Fields<MeleeWithSplashCombatParams>& fields);

    MeleeWithSplashCombatParams() : BaseUnitCombatParams(UnitType::MeleeWithSplash) {}

protected:
    void CollectCells(LevelCell& firstCell, Utilities::SideType sideType, std::optional<int> tier,
                      std::vector<LevelCell*>& cells) override;
};

}  // namespace Gameplay
