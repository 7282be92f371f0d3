/*
 * Applies settings to a branch of scene objects and tells the surrounding canvas when the picture
 * may differ. The setters and the activation hooks end in one notification that marks the fill
 * dirty from this object down, while the interaction query walks up the parents afresh on each
 * call and caches nothing.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasGroup::DescribeFields(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::_alpha);
    fields.Add("interactable", &CanvasGroup::_interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* current = &object; current; current = current->GetParent()) {
        for (auto& component : current->GetAllComponents()) {
            // The cast gives null for other component types. A disabled group is passed over, so
            // it locks nothing.
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->IsActiveAndEnabled() && !group->_interactable) return false;
        }
    }
    return true;
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == _alpha) return;
    _alpha = alpha;
    MarkChanged();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    // Controls below grey out or come back.
    MarkChanged();
}

void CanvasGroup::OnActivated() {
    MarkChanged();
}

void CanvasGroup::OnDeactivated() {
    MarkChanged();
}

void CanvasGroup::MarkChanged() {
    // With no canvas found there is nothing to refill, and the new value simply stays stored.
    if (Canvas* canvas = Canvas::FindFor(GetObject())) canvas->MarkFillDirty(GetObject());
}

}  // namespace Engine
