#pragma once

#include "engine/ui/Rect.h"

// A component that places or sizes rectangles (its children's, or its own) during the layout pass: called top-down
// along the horizontal axis, then along the vertical one, after its own rectangle has been computed. What it sets
// there marks nothing dirty.
namespace Engine {

class ILayoutController {
public:
    virtual void SetLayout(RectAxis axis) = 0;

protected:
    ~ILayoutController() = default;
};

}  // namespace Engine
