#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

// The base of the game's named popups: one service for each popup, built by the container at start, that finds its
// popup by name once and keeps `CurrentUiWindow` true about it. A popup is listed there, under the id of the
// `UiWindowRegister` on its object, from the moment its show begins until its hide has finished, once for every
// show: showing it twice lists it twice, and one close takes one listing away once the popup is hidden.
//   - A subclass names its popup (`GetPopupName`) and extends `Initialize` (wiring its buttons, subscribing to what
//     opens it), calling this one first.
//   - A popup the views do not know is a `MissingKeyError` at `Initialize`; one without a register is an
//     `InvalidOperationError` when it is shown or closed, before anything changes.
// Main thread only; the listing is taken away by a task that checks once a frame.
namespace Brennic {
class GlobalEventsSystem;
}

namespace Engine {
class SceneObject;
class UiPopup;
}  // namespace Engine

namespace Gameplay {

class CurrentUiWindow;

class BasePopup : public Engine::Object, public Engine::IInitializable {
public:
    // Finds the popup.
    void Initialize() override;

    // The popup's name among the views.
    [[nodiscard]] virtual std::string_view GetPopupName() const = 0;

    // Starts the show animation and lists the popup.
    virtual void ShowPopup();
    // Starts the hide animation; the listing goes once the popup is hidden.
    virtual void ClosePopup();

protected:
    // Found by `Initialize`; throws `InvalidOperationError` before that and once the popup's object is gone.
    [[nodiscard]] Engine::UiPopup& GetPopup() const;
    [[nodiscard]] Brennic::GlobalEventsSystem& GetGlobalEvents() const { return *_globalEvents; }
    // Tells the tutorial that a tagged button of the popup was pressed; nothing for an untagged one.
    void InvokeTutorialElement(const Engine::SceneObject& button) const;

private:
    // The id under which `CurrentUiWindow` lists the popup.
    [[nodiscard]] const std::string& GetWindowId() const;
    Engine::Task<> RemoveWhenHidden(std::string id);

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEvents;
    Engine::Inject<CurrentUiWindow> _currentUiWindow;
    Engine::Ref<Engine::UiPopup> _popup;
};

}  // namespace Gameplay
