/*
 * Holds sizes written by hand on an object and answers them to the layout pass, one axis at a
 * time. Each setter stores its values and ends in `MarkChanged`, which only marks the canvas's
 * layout dirty; the sizes are read later, when the pass asks.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void LayoutElement::DescribeFields(Fields<LayoutElement>& fields) {
    fields.Add("ignoreLayout", &LayoutElement::_ignoreLayout);
    fields.Add("minWidth", &LayoutElement::_minWidth);
    fields.Add("minHeight", &LayoutElement::_minHeight);
    fields.Add("preferredWidth", &LayoutElement::_preferredWidth);
    fields.Add("preferredHeight", &LayoutElement::_preferredHeight);
    fields.Add("flexibleWidth", &LayoutElement::_flexibleWidth);
    fields.Add("flexibleHeight", &LayoutElement::_flexibleHeight);
    fields.Add("layoutPriority", &LayoutElement::_priority);
}

void LayoutElement::SetIgnoringLayout(bool ignore) {
    _ignoreLayout = ignore;
    MarkChanged();
}

void LayoutElement::SetMinSize(glm::vec2 size) {
    _minWidth = size.x;
    _minHeight = size.y;
    MarkChanged();
}

void LayoutElement::SetPreferredSize(glm::vec2 size) {
    _preferredWidth = size.x;
    _preferredHeight = size.y;
    MarkChanged();
}

void LayoutElement::SetFlexibleSize(glm::vec2 share) {
    _flexibleWidth = share.x;
    _flexibleHeight = share.y;
    MarkChanged();
}

void LayoutElement::SetLayoutPriority(int priority) {
    _priority = priority;
    MarkChanged();
}

// Unset values go out as they are: `LayoutRebuilder::GetLayoutSizes` skips an answer below 0, so
// {-1, 50, -1} settles the preferred size alone.
LayoutSizes LayoutElement::GetLayoutSizes(RectAxis axis) const {
    if (axis == RectAxis::Horizontal) return {_minWidth, _preferredWidth, _flexibleWidth};
    return {_minHeight, _preferredHeight, _flexibleHeight};
}

void LayoutElement::OnActivated() {
    MarkChanged();
}

// The pass skips inactive components, so the sizes given here stop counting and the layout must
// run again.
void LayoutElement::OnDeactivated() {
    MarkChanged();
}

// An object with no canvas found for it has nothing to mark.
void LayoutElement::MarkChanged() {
    if (Canvas* canvas = Canvas::FindFor(GetObject())) canvas->MarkLayoutDirty(GetObject());
}

}  // namespace Engine
