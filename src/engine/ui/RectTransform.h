#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

// The rectangle of an interface element, placed in its parent's rectangle (the parent object's `RectTransform`):
// the anchors say which part of the parent it follows (a point when they meet, a stretch when they differ), the size
// delta what it adds to the anchors' span, the pivot (0..1 of its own size) where its origin lies, and the anchored
// position how far that origin sits from the anchors' point at the pivot's fraction.
//
// The object's Transform stays the truth for where the element is: the rectangle writes the Transform's local x and y
// when it is first placed, when its anchored position is set (a layout group sets it too), and when its parent's
// rectangle changes, so that the element keeps its anchored position; anyone may move the Transform meanwhile
// (tweens, constraints, reparenting), and the anchored position is then read from where it went. Rotation, scale and
// local z are the Transform's alone. Content that refers to an element's rectangle lists its `RectTransform`: the
// one a graphic adds for itself comes only when the object activates, after references are resolved.
// A rectangle whose parent object has none (a canvas; a widget set before it joins one) is placed by its Transform
// only: its size is its size delta and its anchored position is its local x and y.
//
// Rectangles are computed by their canvas's layout pass, which runs when something that shapes them changed (see
// `Canvas`); `GetRect` and the anchored position bring a changed canvas's layout up to date first. Outside every
// canvas a rectangle follows its parents each time it is read, and layout groups do nothing there.
namespace Engine {

class Canvas;
struct Ray;
template <class T>
class Fields;

enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform final : public Component {
public:
    static void DescribeFields(Fields<RectTransform>& fields);
    // Placed before the components that draw or lay out on the same objects activate.
    static constexpr int ExecutionOrder = -200;

    // The object's rectangle, added when it has none.
    static RectTransform& Of(SceneObject& object);

    // Placement in the parent's rectangle
    [[nodiscard]] glm::vec2 GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor);
    [[nodiscard]] glm::vec2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    [[nodiscard]] glm::vec2 GetPivot() const { return _pivot; }
    // The element keeps its anchored position, so its rectangle moves around the new pivot.
    void SetPivot(glm::vec2 pivot);
    [[nodiscard]] glm::vec2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta);
    [[nodiscard]] glm::vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // The lower left corner's offset from the lower left anchor, and the upper right corner's from the upper right
    // anchor; setting one keeps the other corner where it is.
    [[nodiscard]] glm::vec2 GetOffsetMin() const;
    void SetOffsetMin(glm::vec2 offset);
    [[nodiscard]] glm::vec2 GetOffsetMax() const;
    void SetOffsetMax(glm::vec2 offset);
    // Gives the rectangle this size along the axis by its size delta, whatever the anchors span.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Pins the rectangle to one edge of its parent, `inset` in from it, `size` long along that edge's axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Results
    // In its own space: the pivot at the origin.
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] glm::vec2 GetSize() const { return GetRect().size; }
    // In world space (screen pixels on an overlay canvas): bottom left, top left, top right, bottom right.
    void GetWorldCorners(std::array<glm::vec3, 4>& corners) const;
    // The parent object's rectangle; null when it has none.
    [[nodiscard]] RectTransform* GetParentRect() const;
    // The outermost active canvas above the element (or on its own object); null outside every canvas.
    [[nodiscard]] Canvas* GetCanvas() const;

    // Screen points
    // Where a screen point falls on the element's plane, in its own space: through the screen for an overlay canvas,
    // through the main camera for a world-space one. False outside a canvas, without a main camera, or when the
    // plane is edge-on or behind the camera.
    [[nodiscard]] bool TryScreenPointToLocal(glm::vec2 screenPoint, glm::vec2& localPoint) const;
    // Where a ray meets the element's plane; `distance` is along the ray. False when it does not.
    [[nodiscard]] bool TryRayToLocal(const Ray& ray, glm::vec2& localPoint, float& distance) const;
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // Tells the canvas that something shaping the layout changed here: a size that a layout reads, a child's order.
    void MarkLayoutDirty();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class LayoutRebuilder;
    friend class LayoutGroup;
    friend class Canvas;

    // The anchors' point at the pivot's fraction, in the parent's space, from the parent's current rectangle.
    [[nodiscard]] glm::vec2 ComputeReference(const RectTransform& parent) const;
    // Computes the rectangle from the parent's current one and keeps the Transform where the placement says.
    void UpdateRect();
    // Brings the rectangle up to date before it is read: its canvas's layout, or its parents' rectangles.
    void Refresh() const;
    // Writes the Transform's local x and y when they differ.
    void SetLocalXY(glm::vec2 position);
    // A layout group's placement of a child along one axis, from the parent's top or left edge; the size is left as
    // it is when negative. Marks nothing: the layout pass is running.
    void DriveAlongAxis(RectAxis axis, float inset, float size);

    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _sizeDelta{100, 100};
    // Until the element is first placed; from then on the Transform holds it.
    glm::vec2 _anchoredPosition{0, 0};
    Rect _rect;
    glm::vec2 _reference{0, 0};       // the anchors' point at the last placement, in the parent's space
    const void* _placedIn = nullptr;  // the parent rectangle at the last placement; compared, never used
    bool _placed = false;
};

}  // namespace Engine
