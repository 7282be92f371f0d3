/*
 * Runs the layout pass over a branch by recursive walks that skip inactive children. Rectangles
 * are updated first; then each axis is measured from the leaves up and applied from the root down.
 * Groups read their children's answers through `GetLayoutSizes`, which merges the layout
 * components on one object.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (Canvas* canvas = rect.GetCanvas()) {
        // Only the branch that holds it depends on it.
        canvas->MarkLayoutDirty(rect.GetObject());
        canvas->EnsureLayout();
        return;
    }
    // The parent is refreshed first because the pass starts at `rect` and computes it from the
    // parent's rectangle.
    if (RectTransform* parent = rect.GetParentRect()) parent->Refresh();
    LayOut(rect);
}

// Minimum, preferred and flexible are settled separately, so different components may decide each.
// If a group of priority 0 answers {30, 80, 0} and an element of priority 1 answers {-1, 50, -1},
// the result is {30, 50, 0}. At equal priority the larger value wins.
LayoutSizes LayoutRebuilder::GetLayoutSizes(const SceneObject& object, RectAxis axis) {
    float values[3] = {-1, -1, -1};
    int priorities[3] = {0, 0, 0};
    bool given[3] = {false, false, false};
    for (auto& component : object.GetAllComponents()) {
        auto* element = ComponentCast<const ILayoutElement>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        LayoutSizes sizes = element->GetLayoutSizes(axis);
        int priority = element->GetLayoutPriority();
        const float answers[3] = {sizes.min, sizes.preferred, sizes.flexible};
        for (int i = 0; i < 3; ++i) {
            // Written as a negation so that NaN is skipped along with negative values.
            if (!(answers[i] >= 0)) continue;
            // `given` tells no answer yet from an answer of priority 0, and lets a first answer of
            // negative priority count.
            if (!given[i] || priority > priorities[i]) {
                values[i] = answers[i];
                priorities[i] = priority;
                given[i] = true;
            } else if (priority == priorities[i]) {
                values[i] = std::max(values[i], answers[i]);
            }
        }
    }
    LayoutSizes result;
    result.min = std::max(values[0], 0.0f);
    result.preferred = std::max(values[1], result.min);
    result.flexible = std::max(values[2], 0.0f);
    return result;
}

void LayoutRebuilder::LayOut(RectTransform& root) {
    LayOut(root.GetObject());
}

void LayoutRebuilder::LayOut(SceneObject& object) {
    UpdateRects(object);
    // Widths are applied before heights are measured, so a height may depend on the final width.
    for (RectAxis axis : {RectAxis::Horizontal, RectAxis::Vertical}) {
        CalculateInputs(object, axis);
        ApplyControllers(object, axis);
    }
}

void LayoutRebuilder::UpdateRects(SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) rect->UpdateRect();
    for (auto& child : object.GetChildren()) {
        if (child->IsActiveInHierarchy()) UpdateRects(*child);
    }
}

// Children come first, since a group's totals are built from the totals of groups nested in it.
void LayoutRebuilder::CalculateInputs(SceneObject& object, RectAxis axis) {
    for (auto& child : object.GetChildren()) {
        if (child->IsActiveInHierarchy()) CalculateInputs(*child, axis);
    }
    for (auto& component : object.GetAllComponents()) {
        auto* element = ComponentCast<ILayoutElement>(component.get());
        if (element && component->IsActiveAndEnabled()) element->CalculateLayoutInput(axis);
    }
}

void LayoutRebuilder::ApplyControllers(SceneObject& object, RectAxis axis) {
    // The parent's controller may just have moved or resized this object; its own controllers need
    // the new rectangle before they place the children.
    if (auto* rect = object.GetComponent<RectTransform>()) rect->UpdateRect();
    for (auto& component : object.GetAllComponents()) {
        auto* controller = ComponentCast<ILayoutController>(component.get());
        if (controller && component->IsActiveAndEnabled()) controller->SetLayout(axis);
    }
    for (auto& child : object.GetChildren()) {
        if (child->IsActiveInHierarchy()) ApplyControllers(*child, axis);
    }
}

}  // namespace Engine
