#pragma once

#include "engine/ui/ILayoutElement.h"

// The layout pass. Within a branch it computes every active rectangle from its parent, top-down; then, for the
// horizontal axis and after it the vertical one, asks the `ILayoutElement`s for their sizes bottom-up and lets the
// `ILayoutController`s (layout groups) place their children top-down. A canvas runs it over its whole tree when
// something changed (see `Canvas`); the game runs it at once when it must read a size this frame.
namespace Engine {

class RectTransform;
class SceneObject;

class LayoutRebuilder {
public:
    // Lays out the canvas that holds `rect` now, whether or not it changed; a branch outside every canvas is laid
    // out from `rect` down, `rect` placed in its parent as that stands.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    // What the layouts read of an object along an axis: the combined answer of its layout elements, with the minimum
    // at least 0, the preferred size at least the minimum and the flexible share at least 0.
    [[nodiscard]] static LayoutSizes GetLayoutSizes(const SceneObject& object, RectAxis axis);

    // The pass over the branch below `root`; used by the canvas.
    static void LayOut(RectTransform& root);
    static void LayOut(SceneObject& root);

private:
    static void UpdateRects(SceneObject& object);
    static void CalculateInputs(SceneObject& object, RectAxis axis);
    static void ApplyControllers(SceneObject& object, RectAxis axis);
};

}  // namespace Engine
