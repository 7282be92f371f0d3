#pragma once

#include "engine/ui/Rect.h"

// What a component tells the layouts around it about the size it wants along one axis. A value below 0 says
// nothing; where several components of one object speak, the highest priority that gives a value decides, and the
// largest value among equals. The layout pass asks bottom-up, the horizontal axis first, then the vertical one, so a
// text can answer its height for the width it was given.
namespace Engine {

// Sizes in the parent's units.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    // The share of the space left over after every preferred size that this takes.
    float flexible = -1;
};

class ILayoutElement {
public:
    // Called bottom-up before the sizes along `axis` are read, so that a group can sum its children's.
    virtual void CalculateLayoutInput(RectAxis axis) { (void)axis; }
    [[nodiscard]] virtual LayoutSizes GetLayoutSizes(RectAxis axis) const = 0;
    [[nodiscard]] virtual int GetLayoutPriority() const { return 1; }

protected:
    ~ILayoutElement() = default;
};

}  // namespace Engine
