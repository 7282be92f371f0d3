#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "services/bramblet/BaseManager.h"

// The consent screen. Its first step explains what the game asks for and offers to accept all, or to choose; the
// second has a switch for analytics and one for advertising. The player's choice is stored in the data manager when
// they accept or save; the callback given to `Show` runs once when the player leaves the screen, however they leave.
namespace Engine {
class Button;
class SceneObject;
class Toggle;
template <class T>
class Fields;
}  // namespace Engine

namespace Tarvell::Bramblet {

class GdprManager final : public BaseManager {
public:
    static void DescribeFields(Engine::Fields<GdprManager>& fields);

    void Show(std::function<void()> action);
    [[nodiscard]] bool IsShown() const;

protected:
    void OnCreated() override;

private:
    void ShowOptions();
    void AcceptAll();
    void SaveChoices();
    void Leave();
    void OpenPolicy();

    Engine::Ref<Engine::SceneObject> _screen;
    Engine::Ref<Engine::SceneObject> _introStep;
    Engine::Ref<Engine::SceneObject> _optionsStep;
    Engine::Ref<Engine::Toggle> _analyticsToggle;
    Engine::Ref<Engine::Toggle> _adsToggle;
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _optionsButton;
    Engine::Ref<Engine::Button> _saveButton;
    Engine::Ref<Engine::Button> _policyButton;
    std::function<void()> _action;
};

}  // namespace Tarvell::Bramblet
