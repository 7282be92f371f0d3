#pragma once

#include "utilities/sides/SideType.h"

// Turning and mirroring sides. With `onlyBasic` a turn steps 90 degrees among the four basic sides, and a diagonal
// has no basic neighbour; without it a turn steps 45 degrees around all eight. `Center`, and any number that is no
// side, turns and mirrors into `Center`.
namespace Utilities {

class SideTypeHelper {
public:
    SideTypeHelper() = delete;

    [[nodiscard]] static SideType Clockwise(SideType current, bool onlyBasic);
    [[nodiscard]] static SideType Counterclockwise(SideType current, bool onlyBasic);
    // The opposite side.
    [[nodiscard]] static SideType Mirror(SideType current);
};

}  // namespace Utilities
