/*
 * Passes a button's press on as a global event, listening only while the component is active.
 * `Attach` and `Detach` use `_initialized` to keep at most one subscription, however often they
 * are called.
 */
#include "tutorial/elements/InteractiveTutorialButton.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay::Tutorial {

void InteractiveTutorialButton::DescribeFields(Engine::Fields<InteractiveTutorialButton>& fields) {
    fields.Add("button", &InteractiveTutorialButton::_button);
}

void InteractiveTutorialButton::SetTutorialButton(Engine::Button* button) {
    if (_tutorialButton) Detach();
    _tutorialButton = button;
    // While inactive the button is only remembered, and `OnActivated` attaches to it later.
    if (GetObject().IsActiveInHierarchy() && IsEnabled()) Attach();
}

void InteractiveTutorialButton::OnClick() {
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::OnClickInteractiveToturialButton);
}

void InteractiveTutorialButton::OnActivated() {
    // The scene's button is a fallback and does not replace one already given through
    // `SetTutorialButton`.
    if (_button && !_tutorialButton) _tutorialButton = _button;
    Attach();
}

void InteractiveTutorialButton::OnDeactivated() {
    Detach();
}

void InteractiveTutorialButton::Attach() {
    Engine::Button* button = _tutorialButton.TryGet();
    if (_initialized || !button) return;
    button->OnClick.Subscribe(this, &InteractiveTutorialButton::OnClick);
    _initialized = true;
}

void InteractiveTutorialButton::Detach() {
    if (!_initialized) return;
    // The button may be gone before this component, in which case only the flag is cleared.
    if (Engine::Button* button = _tutorialButton.TryGet())
        button->OnClick.Unsubscribe(this, &InteractiveTutorialButton::OnClick);
    _initialized = false;
}

}  // namespace Gameplay::Tutorial
