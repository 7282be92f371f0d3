#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

// A dark layer over its rectangle (stretched over the whole canvas, say) with windows cut out of it, through which
// the view below shows and presses pass; elsewhere the layer takes the presses. A window is the rectangle of another
// element (its corners' bounds in the layer's space, so a rotated element cuts its bounds, and one scaled to nothing
// cuts none) or a rectangle of the screen in pixels. Windows may round their corners; rounded windows should not
// overlap one another's corners. A window element that moves, changes size or comes and goes redraws the layer by
// itself by the end of the frame (the layer looks at its windows each frame); whatever else moves a window (a camera
// under a world-space element, say) calls `SetVerticesDirty`.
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

protected:
    void OnFrame() override;

private:
    // What a window element looked like when the layer was last drawn.
    struct WindowState {
        uint64_t version = 0;
        glm::vec2 size{0};
        bool active = false;
        bool operator==(const WindowState&) const = default;
    };

    [[nodiscard]] static WindowState StateOf(const RectTransform* window);
    [[nodiscard]] float GetRadius(const Rect& window) const;
    [[nodiscard]] bool IsInWindow(glm::vec2 point, const Rect& window) const;
    [[nodiscard]] bool IsInAnyWindow(glm::vec2 point) const;

    std::vector<Ref<RectTransform>> _windows;
    std::vector<Rect> _screenWindows;
    std::vector<WindowState> _seenWindows;
    float _cornerRadius = 0;
    // Scratch for drawing and ray tests, kept so that they do not allocate.
    mutable std::vector<Rect> _holes;
    std::vector<float> _columns;
    std::vector<float> _rows;
};

}  // namespace Engine
