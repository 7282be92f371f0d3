#pragma once

#include "combat/patterns/BaseUnitCombatParams.h"

// A shot over the attacked object: the archer never hits the cell it attacks, only the cell behind it; from the
// middle tier the line reaches two cells farther, and from the high tier its end fans out ahead and to both sides.
// When the object in front fills the whole line, the archer has nothing to shoot at, though a preview at a given
// tier still shows the cells. Its thresholds come from the settings row of kind 4, which has no named member.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class ArcherCombatParams final : public BaseUnitCombatParams {
public:
    // The kind number of archers in the settings.
    static constexpr UnitType ArcherKind = static_cast<UnitType>(4);

    // In content: {"type": "ArcherCombatParams"}
    static void DescribeFields(Engine::Fields<ArcherCombatParams>& fields);

    ArcherCombatParams() : BaseUnitCombatParams(ArcherKind) {}

protected:
    void CollectCells(LevelCell& firstCell, Utilities::SideType sideType, std::optional<int> tier,
                      std::vector<LevelCell*>& cells) override;
};

}  // namespace Gameplay
