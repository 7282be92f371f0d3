/*
 * Turns anchors, pivot and size delta into a rectangle and keeps the Transform's local x and y in
 * step with it. Setters store their value and mark the canvas's layout dirty; the rectangle itself
 * is computed later by UpdateRect, which needs the parent's `_rect` to be current already. GetRect
 * goes through Refresh, which runs the canvas's layout or else updates the parents first. The
 * anchored position of a placed element is its local position minus `_reference`, so replacing
 * `_reference` without moving the Transform changes the anchored position, as happens after a
 * change of parent.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/physics/Ray.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutController.h"

namespace Engine {

// The placement state (`_rect`, `_reference`, `_placedIn`, `_placed`) is left out, as it is worked
// out at run time.
void RectTransform::DescribeFields(Fields<RectTransform>& fields) {
    fields.Add("anchorMin", &RectTransform::_anchorMin);
    fields.Add("anchorMax", &RectTransform::_anchorMax);
    fields.Add("pivot", &RectTransform::_pivot);
    fields.Add("sizeDelta", &RectTransform::_sizeDelta);
    fields.Add("anchoredPosition", &RectTransform::_anchoredPosition);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

// --- Placement -------------------------------------------------------------------------------------------------

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    _anchorMin = anchor;
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    _anchorMax = anchor;
    MarkLayoutDirty();
}

// Sets both anchors with a single dirty mark. The Transform does not move here: the next
// UpdateRect shifts it by the change of the reference point.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    MarkLayoutDirty();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    _pivot = pivot;
    MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    MarkLayoutDirty();
}

glm::vec2 RectTransform::GetAnchoredPosition() const {
    if (!GetParentRect()) return glm::vec2(GetTransform().GetLocalPosition());
    if (!_placed) return _anchoredPosition;
    // Refresh comes before both reads, because a layout may move the Transform and replace
    // `_reference` together.
    Refresh();
    return glm::vec2(GetTransform().GetLocalPosition()) - _reference;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    RectTransform* parent = GetParentRect();
    if (!parent) {
        SetLocalXY(position);
        return;
    }
    if (!_placed) {
        // Applied when the element is first placed, against its parent's rectangle as it is then.
        _anchoredPosition = position;
        MarkLayoutDirty();
        return;
    }
    // ComputeReference reads the parent's stored `_rect`, so that has to be current first.
    // Recording the new reference and parent along with the move keeps the next UpdateRect from
    // shifting the element a second time.
    parent->Refresh();
    _reference = ComputeReference(*parent);
    _placedIn = parent;
    SetLocalXY(_reference + position);
    // A layout group that places this element puts it back at its next pass.
    for (auto& component : parent->GetObject().GetAllComponents()) {
        if (ComponentCast<const ILayoutController>(component.get()) && component->IsActiveAndEnabled()) {
            MarkLayoutDirty();
            break;
        }
    }
}

glm::vec2 RectTransform::GetOffsetMin() const {
    return GetAnchoredPosition() - _sizeDelta * _pivot;
}

// The opposite corner is read before the size delta changes, since it is derived from it. With
// size delta 100, pivot 0.5 and anchored position 0 the offsets are -50 and 50; setting the
// minimum to -30 gives size delta 80 and anchored position -30 + 40 = 10, so the maximum stays 10
// + 40 = 50.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
    glm::vec2 max = GetOffsetMax();
    _sizeDelta = max - offset;
    SetAnchoredPosition(offset + _sizeDelta * _pivot);
    MarkLayoutDirty();
}

glm::vec2 RectTransform::GetOffsetMax() const {
    return GetAnchoredPosition() + _sizeDelta * (glm::vec2(1) - _pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    glm::vec2 min = GetOffsetMin();
    _sizeDelta = offset - min;
    SetAnchoredPosition(min + _sizeDelta * _pivot);
    MarkLayoutDirty();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    auto i = static_cast<int>(axis);
    float parentSize = 0;
    if (RectTransform* parent = GetParentRect()) parentSize = parent->GetRect().size[i];
    // Takes off what the anchors span, which UpdateRect adds back: in a parent 200 wide with
    // anchors 0 and 1, a size of 150 stores -50. Without a parent rectangle the size is stored as
    // it is. The result holds for the parent's present size; a stretched element still grows with
    // its parent later.
    _sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    MarkLayoutDirty();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
    bool farEdge = edge == RectEdge::Right || edge == RectEdge::Top;
    int i = horizontal ? 0 : 1;
    // Read before the anchors change, so that the other axis keeps its anchored position.
    glm::vec2 position = GetAnchoredPosition();
    _anchorMin[i] = _anchorMax[i] = farEdge ? 1.0f : 0.0f;
    _sizeDelta[i] = size;
    // From the edge to the pivot, negative when measured from the right or top. Right edge, inset
    // 10, size 50, pivot 0.5: -10 - 25 = -35, so the element covers -60 to -10 from that edge.
    position[i] = farEdge ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    SetAnchoredPosition(position);
    MarkLayoutDirty();
}

// --- Results ---------------------------------------------------------------------------------------------------

Rect RectTransform::GetRect() const {
    Refresh();
    return _rect;
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& corners) const {
    // GetRect goes first because it may run a layout that moves Transforms; the matrix is read
    // after that.
    Rect rect = GetRect();
    const glm::mat4& toWorld = GetTransform().GetLocalToWorld();
    glm::vec2 min = rect.GetMin();
    glm::vec2 max = rect.GetMax();
    corners[0] = glm::vec3(toWorld * glm::vec4(min.x, min.y, 0, 1));
    corners[1] = glm::vec3(toWorld * glm::vec4(min.x, max.y, 0, 1));
    corners[2] = glm::vec3(toWorld * glm::vec4(max.x, max.y, 0, 1));
    corners[3] = glm::vec3(toWorld * glm::vec4(max.x, min.y, 0, 1));
}

RectTransform* RectTransform::GetParentRect() const {
    // Looks at the direct parent object only: a parent without a rectangle ends the chain even
    // when one stands higher up.
    SceneObject* parent = GetObject().GetParent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return Canvas::FindFor(GetObject());
}

// --- Screen points ---------------------------------------------------------------------------------------------

bool RectTransform::TryScreenPointToLocal(glm::vec2 screenPoint, glm::vec2& localPoint) const {
    Canvas* canvas = GetCanvas();
    Ray ray;
    float distance = 0;
    return canvas && canvas->TryGetScreenRay(screenPoint, ray) && TryRayToLocal(ray, localPoint, distance);
}

bool RectTransform::TryRayToLocal(const Ray& ray, glm::vec2& localPoint, float& distance) const {
    // The plane is spanned by the element's own x and y axes as they stand in the world, scale included; solving in
    // that basis needs no inverse, so an element squashed flat along z is still hit.
    const glm::mat4& toWorld = GetTransform().GetLocalToWorld();
    glm::vec3 origin(toWorld[3]);
    glm::vec3 axisX(toWorld[0]);
    glm::vec3 axisY(toWorld[1]);
    glm::vec3 normal = glm::cross(axisX, axisY);
    float normalLength = glm::length(normal);
    // Written as a negated comparison so that NaN is refused along with zero, which comes from
    // parallel or zero-length axes.
    if (!(normalLength > 0)) return false;
    float facing = glm::dot(normal, ray.direction) / normalLength;
    constexpr float EdgeOn = 1e-6f;
    if (std::abs(facing) < EdgeOn) return false;
    // The divisor is the dot product of normal and direction again, `facing` having been divided
    // by the normal's length. That division keeps the edge-on test independent of the element's
    // scale.
    float along = glm::dot(origin - ray.origin, normal) / (facing * normalLength);
    if (along < 0) return false;
    glm::vec3 offset = ray.GetPoint(along) - origin;
    // Writes the offset as x * axisX + y * axisY and dots it with both axes, which gives two
    // equations solved by Cramer's rule; this also holds for skewed axes. With axes (2,0,0) and
    // (0,1,0) and offset (6,3,0), xx = 4, yy = 1, ox = 12 and oy = 3, so the local point is (12 /
    // 4, 12 / 4) = (3, 3).
    float xx = glm::dot(axisX, axisX);
    float xy = glm::dot(axisX, axisY);
    float yy = glm::dot(axisY, axisY);
    float determinant = xx * yy - xy * xy;
    if (!(std::abs(determinant) > 0)) return false;
    float ox = glm::dot(offset, axisX);
    float oy = glm::dot(offset, axisY);
    // The outputs are written only on success; a failed call leaves the caller's values alone.
    localPoint = {(ox * yy - oy * xy) / determinant, (oy * xx - ox * xy) / determinant};
    distance = along;
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    glm::vec2 local;
    return TryScreenPointToLocal(screenPoint, local) && GetRect().Contains(local);
}

// --- Layout ----------------------------------------------------------------------------------------------------

void RectTransform::MarkLayoutDirty() {
    // Outside a canvas nothing needs marking, as Refresh then recomputes the rectangle at each
    // read.
    if (Canvas* canvas = GetCanvas()) canvas->MarkLayoutDirty(GetObject());
}

void RectTransform::OnActivated() {
    // A new element is placed at once against its parent as it stands, so that whoever parents it elsewhere before
    // the next layout moves it from where its content put it.
    if (!_placed) UpdateRect();
    MarkLayoutDirty();
}

void RectTransform::OnDeactivated() {
    MarkLayoutDirty();
}

// Uses the parent's `_rect` as stored, without refreshing it. For a parent from -100 to 100 with
// anchors 0.25 and 0.75, low is -50 and high is 50; a pivot of 0.25 puts the reference at -25.
glm::vec2 RectTransform::ComputeReference(const RectTransform& parent) const {
    const Rect& parentRect = parent._rect;
    glm::vec2 low = parentRect.position + _anchorMin * parentRect.size;
    glm::vec2 high = parentRect.position + _anchorMax * parentRect.size;
    return low + (high - low) * _pivot;
}

void RectTransform::UpdateRect() {
    RectTransform* parent = GetParentRect();
    glm::vec2 size = _sizeDelta;
    glm::vec2 reference{0, 0};
    if (parent) {
        const Rect& parentRect = parent->_rect;
        size += (_anchorMax - _anchorMin) * parentRect.size;
        reference = ComputeReference(*parent);
        glm::vec2 local(GetTransform().GetLocalPosition());
        if (!_placed) {
            SetLocalXY(reference + _anchoredPosition);
        } else if (_placedIn == parent) {
            // The parent's rectangle changed under the element: it keeps its anchored position.
            SetLocalXY(local + reference - _reference);
        }
        // A new parent: the Transform stays where whoever moved the element put it.
    }
    // Puts the pivot at the origin: size 100 with pivot 0.25 runs from -25 to 75.
    _rect = {-_pivot * size, size};
    _reference = reference;
    _placedIn = parent;
    _placed = true;
}

void RectTransform::Refresh() const {
    Canvas* canvas = nullptr;
    bool moved = false;
    // Climbs to the root without stopping, so the last active canvas found is the outermost. On
    // the way it looks for placed rectangles whose parent rectangle is no longer the one they were
    // placed in; a reparented ancestor also makes this element's layout stale.
    for (SceneObject* object = &GetObject(); object; object = object->GetParent()) {
        for (auto& component : object->GetAllComponents()) {
            if (auto* found = ComponentCast<Canvas>(component.get())) {
                if (found->IsActiveAndEnabled()) canvas = found;
            } else if (auto* rect = ComponentCast<const RectTransform>(component.get())) {
                if (rect->_placed && rect->_placedIn != rect->GetParentRect()) moved = true;
            }
        }
    }
    if (canvas && IsActiveAndEnabled()) {
        if (moved) canvas->MarkLayoutDirty();
        canvas->EnsureLayout();
        return;
    }
    // Reached outside an active canvas, and also by an inactive element below one. Parents go
    // first, as UpdateRect reads the parent's `_rect`.
    RectTransform* parent = GetParentRect();
    if (parent) parent->Refresh();
    const_cast<RectTransform*>(this)->UpdateRect();
}

void RectTransform::SetLocalXY(glm::vec2 position) {
    Transform& transform = GetTransform();
    glm::vec3 local = transform.GetLocalPosition();
    if (local.x == position.x && local.y == position.y) return;
    transform.SetLocalPosition({position, local.z});
}

void RectTransform::DriveAlongAxis(RectAxis axis, float inset, float size) {
    auto i = static_cast<int>(axis);
    // Taken against the old reference, before the anchors change below, so that the other axis
    // keeps its anchored position.
    glm::vec2 position = _placed ? glm::vec2(GetTransform().GetLocalPosition()) - _reference : _anchoredPosition;
    // Layouts measure from the parent's left and top edges.
    float anchor = axis == RectAxis::Horizontal ? 0.0f : 1.0f;
    _anchorMin[i] = _anchorMax[i] = anchor;
    if (size >= 0) {
        _sizeDelta[i] = size;
    } else {
        size = _sizeDelta[i];
    }
    // Vertical insets run downwards from the top edge and so turn negative: inset 10, size 40,
    // pivot 0.5 gives -10 - 20 = -30.
    position[i] = axis == RectAxis::Horizontal ? inset + size * _pivot[i] : -inset - size * (1 - _pivot[i]);
    RectTransform* parent = GetParentRect();
    if (!parent) return;
    // Recording this placement lets a following UpdateRect find no difference to apply, unless the
    // parent's rectangle changes again. `_rect` itself is not touched here and still needs that
    // UpdateRect.
    _reference = ComputeReference(*parent);
    _placedIn = parent;
    _placed = true;
    SetLocalXY(_reference + position);
}

}  // namespace Engine
