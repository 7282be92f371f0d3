#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

// A row or a column: places the active children of its object one after the other inside its rectangle, within the
// padding and `spacing` apart, from the left or from the top. Along the line each child gets its minimum size, then
// up to its preferred size as the room allows, then its flexible share of what is left; across it, the room there is,
// within its minimum and (unless it is flexible) its preferred size. Children whose size the group does not control
// keep their size delta and are aligned within their cell. The group answers its own sizes to a layout around it.
//
// The group sets its children's anchors to its upper left corner, their anchored positions and the controlled sizes
// during the layout pass; it runs when the canvas lays out (see `Canvas`).
namespace Engine {

class RectTransform;
template <class T>
class Fields;

// Room kept free inside a rectangle's edges, in its units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static void DescribeFields(Fields<Padding>& fields);
    [[nodiscard]] float GetAlong(RectAxis axis) const {
        return axis == RectAxis::Horizontal ? left + right : top + bottom;
    }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    [[nodiscard]] const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding);
    [[nodiscard]] float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing);
    [[nodiscard]] Alignment GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment);
    // Whether the group sets its children's sizes along each axis, or only places them.
    void SetControlChildSize(bool width, bool height);
    // Whether every child takes at least an equal share of the room left over along each axis.
    void SetChildForceExpand(bool width, bool height);

    // The layout pass
    void CalculateLayoutInput(RectAxis axis) override;
    [[nodiscard]] LayoutSizes GetLayoutSizes(RectAxis axis) const override;
    // Below what a `LayoutElement` says.
    [[nodiscard]] int GetLayoutPriority() const override { return 0; }
    void SetLayout(RectAxis axis) override;

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

    template <class T>
    static void DescribeLayoutGroupFields(T& fields) {
        fields.Add("padding", &LayoutGroup::_padding);
        fields.Add("spacing", &LayoutGroup::_spacing);
        fields.Add("childAlignment", &LayoutGroup::_childAlignment);
        fields.Add("controlChildWidth", &LayoutGroup::_controlChildWidth);
        fields.Add("controlChildHeight", &LayoutGroup::_controlChildHeight);
        fields.Add("childForceExpandWidth", &LayoutGroup::_childForceExpandWidth);
        fields.Add("childForceExpandHeight", &LayoutGroup::_childForceExpandHeight);
    }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void MarkChanged();
    void CollectChildren();
    // Whether `axis` runs across the line rather than along it.
    [[nodiscard]] bool IsAcross(RectAxis axis) const { return _vertical != (axis == RectAxis::Vertical); }
    [[nodiscard]] LayoutSizes GetChildSizes(const RectTransform& child, RectAxis axis) const;
    // The alignment's fraction along the axis, measured the way layouts measure: from the left, from the top.
    [[nodiscard]] float GetAlignmentAlong(RectAxis axis) const;
    // Where content of this length (padding left out) starts when aligned in the group's rectangle.
    [[nodiscard]] float GetStartOffset(RectAxis axis, float length) const;
    void PlaceAcross(RectAxis axis, float size);
    void PlaceAlong(RectAxis axis, float size);

    bool _vertical;
    Padding _padding;
    float _spacing = 0;
    Alignment _childAlignment = Alignment::UpperLeft;
    bool _controlChildWidth = true;
    bool _controlChildHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    std::vector<RectTransform*> _children;  // during the layout pass
    LayoutSizes _totals[2];
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    static void DescribeFields(Fields<HorizontalLayoutGroup>& fields);
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    static void DescribeFields(Fields<VerticalLayoutGroup>& fields);
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace Engine
