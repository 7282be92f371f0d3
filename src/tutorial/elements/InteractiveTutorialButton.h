#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// Makes a button's press reach the tutorial: while the component is active, a press of its button raises
// `OnClickInteractiveToturialButton`. The button is set in the scene ("button") or given later (`SetTutorialButton`,
// which moves the listener to the new one). Put it beside an `InteractiveTutorialElement` so that a step can point
// at the button too.
namespace Brennic {
class GlobalEventsSystem;
}

namespace Engine {
class Button;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay::Tutorial {

class InteractiveTutorialButton final : public Engine::Component {
public:
    // In content: {"type": "InteractiveTutorialButton", "button": "."}
    static void DescribeFields(Engine::Fields<InteractiveTutorialButton>& fields);

    [[nodiscard]] Engine::Button* GetTutorialButton() const { return _tutorialButton.TryGet(); }
    void SetTutorialButton(Engine::Button* button);

    void OnClick();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Attach();
    void Detach();

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Button> _tutorialButton;
    bool _initialized = false;  // the listener is on `_tutorialButton`
};

}  // namespace Gameplay::Tutorial
