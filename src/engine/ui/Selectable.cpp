/*
 * Keeps a control's interactable and pressed flags and passes their changes on to what is drawn:
 * presses go through SetPressed, which moves the face, while greying out marks the canvas fill
 * dirty. A press needs the whole hierarchy to allow it, but release, disabling and deactivation
 * clear it whatever the flags say.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    // A control switched off in the middle of a press would otherwise stay sunk until the pointer
    // came up.
    if (!interactable) SetPressed(false);
    // It greys out or comes back.
    if (Canvas* canvas = Canvas::FindFor(GetObject())) canvas->MarkFillDirty(GetObject());
}

bool Selectable::IsInteractableInHierarchy() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    (void)data;
    if (IsInteractableInHierarchy()) SetPressed(true);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    (void)data;
    SetPressed(false);
}

void Selectable::OnActivated() {
    if (Canvas* canvas = Canvas::FindFor(GetObject())) canvas->MarkFillDirty(GetObject());
}

void Selectable::OnDeactivated() {
    SetPressed(false);
    if (Canvas* canvas = Canvas::FindFor(GetObject())) canvas->MarkFillDirty(GetObject());
}

void Selectable::SetPressed(bool pressed) {
    if (pressed == _pressed) return;
    _pressed = pressed;
    if (Image* image = GetTargetImage()) image->SetPressDepth(pressed ? 1.0f : 0.0f);
}

Image* Selectable::GetTargetImage() const {
    if (Image* named = _targetImage.TryGet()) return named;
    return GetObject().GetComponent<Image>();
}

}  // namespace Engine
