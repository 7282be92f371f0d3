/*
 * Shows and hides the tutorial's text panel, with a scale tween on the way in only. The panel's
 * active flag is the sole record of being shown, and an empty panel or label reference turns the
 * work on it into a no-op.
 */
#include "tutorial/elements/InteractiveTutorialTextElement.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Gameplay::Tutorial {

namespace {
constexpr float PopInScale = 0.9f;
constexpr float PopInSeconds = 0.15f;
}  // namespace

void InteractiveTutorialTextElement::DescribeFields(Engine::Fields<InteractiveTutorialTextElement>& fields) {
    fields.Add("uiView", &InteractiveTutorialTextElement::_uiView);
    fields.Add("textUI", &InteractiveTutorialTextElement::_textUI);
}

void InteractiveTutorialTextElement::SetText(std::string_view text, bool enable) {
    // The label changes first, so the panel opens with the new text already in place.
    if (Engine::Text* label = _textUI.TryGet()) label->SetText(text);
    if (enable) Enable();
}

void InteractiveTutorialTextElement::Enable() {
    Engine::SceneObject* view = _uiView.TryGet();
    if (!view) return;
    // Read before `SetActive` overwrites it: a panel already shown must not jump back to 0.9 and
    // pop again.
    bool wasShown = view->IsActiveSelf();
    view->SetActive(true);
    if (wasShown) return;
    Engine::Tweens::Kill(*view);
    view->GetTransform().SetLocalScale(glm::vec3(PopInScale));
    Engine::Tweens::Scale(*view, glm::vec3(1), PopInSeconds);
}

void InteractiveTutorialTextElement::Disable() {
    Engine::SceneObject* view = _uiView.TryGet();
    if (!view) return;
    // A pop-in still running would go on changing the scale after the reset.
    Engine::Tweens::Kill(*view);
    view->GetTransform().SetLocalScale(glm::vec3(1));
    view->SetActive(false);
}

bool InteractiveTutorialTextElement::IsShown() const {
    const Engine::SceneObject* view = _uiView.TryGet();
    return view && view->IsActiveSelf();
}

}  // namespace Gameplay::Tutorial
