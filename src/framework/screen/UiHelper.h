#pragma once

#include <vector>

#include "engine/ui/RaycastResult.h"

// Whether the player's pointer (the mouse, or the first finger down) is over the interface: touch input on the field
// asks it before it treats a press as a press on the field. The graphics under the pointer go into one list that
// every call reuses, so read the results before the next call. Main thread only.
namespace Brennic {

class UiHelper {
public:
    UiHelper() = delete;

    // True when a graphic of any canvas lies under the pointer.
    [[nodiscard]] static bool IsOnUI();
    // Every graphic under the pointer, the top one first.
    [[nodiscard]] static const std::vector<Engine::RaycastResult>& RaycastMouse();
};

}  // namespace Brennic
