#pragma once

#include "engine/scene/Component.h"

// Settings for a whole branch of an interface: its alpha multiplies the colours of everything below (nested groups
// multiply), a group that is not interactable disables the controls below, and one that blocks no rays lets presses
// through everything below it. A popup fades and locks itself with one of these.
namespace Engine {

class SceneObject;
template <class T>
class Fields;

class CanvasGroup final : public Component {
public:
    static void DescribeFields(Fields<CanvasGroup>& fields);

    // Whether every active group at or above `object` is interactable.
    [[nodiscard]] static bool AllowsInteraction(const SceneObject& object);

    [[nodiscard]] float GetAlpha() const { return _alpha; }
    // Kept within 0..1.
    void SetAlpha(float alpha);
    [[nodiscard]] bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    [[nodiscard]] bool IsBlockingRaycasts() const { return _blocksRaycasts; }
    void SetBlockingRaycasts(bool blocks) { _blocksRaycasts = blocks; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void MarkChanged();

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
