/*
 * Turns a pointer click into the `OnClick` event, but only while the button is interactable in its
 * hierarchy.
 */
#include "engine/ui/Button.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

namespace Engine {

void Button::DescribeFields(Fields<Button>& fields) {
    DescribeSelectableFields(fields);
}

void Button::OnPointerClick(PointerEventData& data) {
    (void)data;
    if (IsInteractableInHierarchy()) OnClick.Invoke();
}

}  // namespace Engine
