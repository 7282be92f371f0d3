#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"

// How a view or popup moves as it shows or hides: over `duration` seconds of unscaled time (menus move while the
// game stands still), along `ease`, between its resting place and an edge pose: the panel scaled by `scale` and
// moved by `offset` (in its parent's units, screen pixels on an overlay canvas). A show starts from the edge pose and
// comes to rest; a hide leaves the resting place for the edge pose. The window's alpha fades alongside on a curve of
// its own, as an overshooting curve would flash the alpha past opaque.
namespace Engine {

template <class T>
class Fields;

struct WindowMotion {
    float duration = 0.25f;
    Ease ease = Ease::OutCubic;
    float scale = 1;
    glm::vec2 offset{0, 0};

    static void DescribeFields(Fields<WindowMotion>& fields);
};

}  // namespace Engine
