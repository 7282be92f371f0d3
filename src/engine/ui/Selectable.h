#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

// The base of the controls the player presses (buttons, toggles). A control is usable while it is interactable and
// every canvas group above it is too; one that is not greys out, with everything drawn below it, and ignores presses
// (it still takes them, so nothing under it hears them). Pressed, it sinks its face: its target image (the `Image`
// on its own object unless content names another) lowers onto its lip, and the face's children go with it.
namespace Engine {

class Image;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Its own flag.
    [[nodiscard]] bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it.
    [[nodiscard]] bool IsInteractableInHierarchy() const;
    [[nodiscard]] bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    Selectable() = default;

    // The fields of every control in content: "interactable", "targetImage".
    template <class T>
    static void DescribeSelectableFields(T& fields) {
        fields.Add("interactable", &Selectable::_interactable);
        fields.Add("targetImage", &Selectable::_targetImage);
    }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void SetPressed(bool pressed);
    [[nodiscard]] Image* GetTargetImage() const;

    Ref<Image> _targetImage;
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace Engine
