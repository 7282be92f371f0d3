/*
 * Lines children up in a row or column in two steps per axis. `CalculateLayoutInput` adds up what
 * the children ask for and stores it in `_totals`; `SetLayout` then divides the group's actual
 * rectangle among them, through `PlaceAlong` on the group's own axis and `PlaceAcross` on the
 * other. `PlaceAlong` reads the stored totals, so the first step must have run for that axis,
 * after the groups nested inside have done theirs. Changing a setting only marks the canvas's
 * layout dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Padding::DescribeFields(Fields<Padding>& fields) {
    fields.Add("left", &Padding::left);
    fields.Add("right", &Padding::right);
    fields.Add("top", &Padding::top);
    fields.Add("bottom", &Padding::bottom);
}

// Both kinds of group register the same settings; the direction is not among them, since the
// constructor fixes it.
void HorizontalLayoutGroup::DescribeFields(Fields<HorizontalLayoutGroup>& fields) {
    DescribeLayoutGroupFields(fields);
}

void VerticalLayoutGroup::DescribeFields(Fields<VerticalLayoutGroup>& fields) {
    DescribeLayoutGroupFields(fields);
}

// --- Settings --------------------------------------------------------------------------------------------------

void LayoutGroup::SetPadding(const Padding& padding) {
    _padding = padding;
    MarkChanged();
}

void LayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    MarkChanged();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    _childAlignment = alignment;
    MarkChanged();
}

void LayoutGroup::SetControlChildSize(bool width, bool height) {
    _controlChildWidth = width;
    _controlChildHeight = height;
    MarkChanged();
}

void LayoutGroup::SetChildForceExpand(bool width, bool height) {
    _childForceExpandWidth = width;
    _childForceExpandHeight = height;
    MarkChanged();
}

void LayoutGroup::OnActivated() {
    RectTransform::Of(GetObject());
    MarkChanged();
}

void LayoutGroup::OnDeactivated() {
    MarkChanged();
}

void LayoutGroup::MarkChanged() {
    if (Canvas* canvas = Canvas::FindFor(GetObject())) canvas->MarkLayoutDirty(GetObject());
}

// --- The layout pass -------------------------------------------------------------------------------------------

void LayoutGroup::CollectChildren() {
    // `CalculateLayoutInput` and `SetLayout` each refill the list before using it, so the raw
    // pointers are not relied on from one call to the next.
    _children.clear();
    for (auto& child : GetObject().GetChildren()) {
        if (!child->IsActiveInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect || !rect->IsActiveAndEnabled()) continue;
        auto* element = child->GetComponent<LayoutElement>();
        // A disabled `LayoutElement` cannot take its child out of the line; the child is then
        // placed like the others.
        if (element && element->IsActiveAndEnabled() && element->IsIgnoringLayout()) continue;
        _children.push_back(rect);
    }
}

// Measuring and placing both go through here, so the totals and the cells follow the same rules.
// An uncontrolled child with a size delta of 40 gives {40, 40, 0}; with force expand it gives {40,
// 40, 1}, so its cell may grow although the child does not.
LayoutSizes LayoutGroup::GetChildSizes(const RectTransform& child, RectAxis axis) const {
    bool horizontal = axis == RectAxis::Horizontal;
    LayoutSizes sizes;
    if (horizontal ? _controlChildWidth : _controlChildHeight) {
        sizes = LayoutRebuilder::GetLayoutSizes(child.GetObject(), axis);
    } else {
        float own = child._sizeDelta[static_cast<int>(axis)];
        sizes = {own, own, 0};
    }
    if (horizontal ? _childForceExpandWidth : _childForceExpandHeight) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Across the line the largest child decides; along it the sizes add up. With padding of 8 in all,
// spacing 10 and two children of minimum 20 and preferred 50, the totals along the line are 58 and
// 118.
void LayoutGroup::CalculateLayoutInput(RectAxis axis) {
    CollectChildren();
    float padding = _padding.GetAlong(axis);
    LayoutSizes total{padding, padding, 0};
    bool across = IsAcross(axis);
    for (const RectTransform* child : _children) {
        LayoutSizes sizes = GetChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + _spacing;
            total.preferred += sizes.preferred + _spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added a gap after each child, but n children have n - 1 gaps. Without children no
    // gap was added, and the padding alone remains.
    if (!across && !_children.empty()) {
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    // Keeps the range that `PlaceAlong` divides by from being negative.
    total.preferred = std::max(total.preferred, total.min);
    _totals[static_cast<int>(axis)] = total;
}

LayoutSizes LayoutGroup::GetLayoutSizes(RectAxis axis) const {
    return _totals[static_cast<int>(axis)];
}

// Offsets are counted from the top, so the vertical fraction is turned round: 0.25 becomes 0.75.
float LayoutGroup::GetAlignmentAlong(RectAxis axis) const {
    float fraction = GetAlignmentFraction(_childAlignment, axis);
    return axis == RectAxis::Horizontal ? fraction : 1 - fraction;
}

// In a width of 200 with 10 of padding on each side, content of 80 leaves a surplus of 100 and, at
// fraction 0.5, starts at 10 + 50 = 60. Content that is too long makes the surplus negative: 220
// starts at -10 and sticks out equally on both sides. The rectangle is used unchecked because
// `SetLayout` returns early without one.
float LayoutGroup::GetStartOffset(RectAxis axis, float length) const {
    const RectTransform& own = *GetObject().GetComponent<RectTransform>();
    float surplus = own._rect.size[static_cast<int>(axis)] - length - _padding.GetAlong(axis);
    float start = axis == RectAxis::Horizontal ? _padding.left : _padding.top;
    return start + surplus * GetAlignmentAlong(axis);
}

void LayoutGroup::SetLayout(RectAxis axis) {
    auto* own = GetObject().GetComponent<RectTransform>();
    if (!own) return;
    CollectChildren();
    float size = own->_rect.size[static_cast<int>(axis)];
    if (IsAcross(axis)) {
        PlaceAcross(axis, size);
    } else {
        PlaceAlong(axis, size);
    }
}

void LayoutGroup::PlaceAcross(RectAxis axis, float size) {
    bool controlled = axis == RectAxis::Horizontal ? _controlChildWidth : _controlChildHeight;
    float inner = size - _padding.GetAlong(axis);
    float alignment = GetAlignmentAlong(axis);
    for (RectTransform* child : _children) {
        LayoutSizes sizes = GetChildSizes(*child, axis);
        // The room there is, but no less than the minimum and, unless flexible, no more than the preferred size.
        float limit = sizes.flexible > 0 ? size : sizes.preferred;
        // The minimum wins even over the room there is. With an inner room of 100, a child of
        // minimum 20 and preferred 60 gets 60, or 100 if flexible; a minimum of 120 gives 120 and
        // overflows.
        float length = inner < sizes.min ? sizes.min : std::min(inner, limit);
        float start = GetStartOffset(axis, length);
        if (controlled) {
            child->DriveAlongAxis(axis, start, length);
        } else {
            // The child keeps its size and is aligned inside the cell: a child of 40 in a cell of
            // 100 at fraction 0.5 moves 30 further in. The -1 stands for a length that is not
            // driven.
            float within = (length - child->_sizeDelta[static_cast<int>(axis)]) * alignment;
            child->DriveAlongAxis(axis, start + within, -1);
        }
    }
}

void LayoutGroup::PlaceAlong(RectAxis axis, float size) {
    bool controlled = axis == RectAxis::Horizontal ? _controlChildWidth : _controlChildHeight;
    // These totals include padding and spacing, so they compare directly with the full size of the
    // rectangle.
    const LayoutSizes& total = _totals[static_cast<int>(axis)];
    float position = axis == RectAxis::Horizontal ? _padding.left : _padding.top;
    float perFlexible = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible > 0) {
            // With 100 left over and shares of 1 and 3, one unit is worth 25 and the children gain
            // 25 and 75.
            perFlexible = surplus / total.flexible;
        } else {
            // Nothing stretches: the line as a whole is aligned.
            position = GetStartOffset(axis, total.preferred - _padding.GetAlong(axis));
        }
    }
    // How far from the minimum sizes towards the preferred ones the room reaches.
    float towardsPreferred = 0;
    // Equal totals would divide by zero. Otherwise, totals of 100 and 200 in a size of 150 give
    // 0.5, and a child of 20 to 60 gets 40. Below 100 the clamp holds children at their minimum,
    // and the line overflows.
    if (total.preferred != total.min)
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    float alignment = GetAlignmentAlong(axis);
    for (RectTransform* child : _children) {
        LayoutSizes sizes = GetChildSizes(*child, axis);
        float length = sizes.min + (sizes.preferred - sizes.min) * towardsPreferred + sizes.flexible * perFlexible;
        if (controlled) {
            child->DriveAlongAxis(axis, position, length);
        } else {
            float within = (length - child->_sizeDelta[static_cast<int>(axis)]) * alignment;
            child->DriveAlongAxis(axis, position + within, -1);
        }
        // The step is the cell's length, not the child's own, so an uncontrolled child does not
        // shift the cells after it.
        position += length + _spacing;
    }
}

}  // namespace Engine
