#pragma once

#include "engine/scene/Component.h"

// Clips what lies below its object to its rectangle: the draw commands of the graphics below get the rectangle's
// screen bounds as their clip (on overlay canvases; nested masks intersect), and ray casts hit them only inside it,
// on every canvas. A scroll view's viewport carries one. Rotated masks clip to their screen-aligned bounds.
namespace Engine {

class RectMask2D final : public Component {
protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void MarkChanged();
};

}  // namespace Engine
