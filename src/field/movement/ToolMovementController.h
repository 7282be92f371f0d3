#pragma once

#include "field/movement/BaseMovementController.h"

// How a tool is dragged: it follows the finger and previews only an equal tool (same kind and tier) below the lowest
// border as its target, so a drop there merges the two and any other drop sends it back to its cell.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class ToolMovementController final : public BaseMovementController {
public:
    // In content: {"type": "ToolMovementController"}
    static void DescribeFields(Engine::Fields<ToolMovementController>& fields);

protected:
    void DefiningBehavior(LevelCell& startCell, LevelCell& endCell, Utilities::SideType sideType) override;
    [[nodiscard]] bool IsAvailableForMerge(LevelCell& endCell) override;
    [[nodiscard]] bool TryPlaceForOtherCases(LevelCell& endCell) override;
};

}  // namespace Gameplay
