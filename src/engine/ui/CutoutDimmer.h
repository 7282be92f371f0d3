#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

// A dark layer over its rectangle (stretched over the whole canvas, say) with windows cut out of it, through which
// the view below shows and presses pass; elsewhere the layer takes the presses. A window is the rectangle of another
// element (its corners' bounds in the layer's space, so a rotated element cuts its bounds, and one scaled to nothing
// cuts none) or a rectangle of the screen in pixels. Windows may round their corners; rounded windows should not
// overlap one another's corners. A window that moves in the same canvas redraws the layer by itself; after moving
// one that lies elsewhere, call `SetVerticesDirty`.
namespace Engine {

class RectTransform;
template <class T>
class Fields;

class CutoutDimmer final : public Graphic {
public:
    static void DescribeFields(Fields<CutoutDimmer>& fields);

    void AddWindow(RectTransform& window);
    void RemoveWindow(const RectTransform& window);
    void ClearWindows();
    // Replaces the screen windows.
    void SetScreenWindows(std::span<const Rect> windows);
    [[nodiscard]] float GetCornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius);

    // The windows as they stand now, in the layer's own space; empty ones left out.
    void GetWindows(std::vector<Rect>& windows) const;

    void Populate(DrawList2D& list, const Rect& rect) override;
    [[nodiscard]] bool IsRaycastLocationValid(glm::vec2 localPoint) const override;

private:
    [[nodiscard]] float GetRadius(const Rect& window) const;
    [[nodiscard]] bool IsInWindow(glm::vec2 point, const Rect& window) const;
    [[nodiscard]] bool IsInAnyWindow(glm::vec2 point) const;

    std::vector<Ref<RectTransform>> _windows;
    std::vector<Rect> _screenWindows;
    float _cornerRadius = 0;
    // Scratch for drawing and ray tests, kept so that they do not allocate.
    mutable std::vector<Rect> _holes;
    std::vector<float> _columns;
    std::vector<float> _rows;
};

}  // namespace Engine
