/*
 * Ties a popup found among the views to the list of open popups, under the id its register holds.
 * Initialize must run first, because showing and closing both reach the popup through the
 * reference stored there. Showing lists the id at once, while closing only starts the hide and
 * leaves the removal to a task that runs on after the call returns.
 */
#include "ui/windows/BasePopup.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/views/UiPopup.h"
#include "engine/views/ViewManager.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "ui/windows/CurrentUiWindow.h"
#include "ui/windows/UiWindowRegister.h"

namespace Gameplay {

void BasePopup::Initialize() {
    Engine::UiPopup* popup = Engine::ViewManager::Get().FindPopup(GetPopupName());
    if (!popup) throw Engine::MissingKeyError(fmt::format("There is no popup named \"{}\"", GetPopupName()));
    _popup = popup;
}

void BasePopup::InvokeTutorialElement(const Engine::SceneObject& button) const {
    Tutorial::InteractiveTutorialElement::NotifyClick(button, *_globalEvents);
}

void BasePopup::ShowPopup() {
    const std::string& id = GetWindowId();
    GetPopup().Show();
    _currentUiWindow->AddPopup(id);
}

void BasePopup::ClosePopup() {
    // A copy, where ShowPopup keeps a reference: the removal task still needs the id in later
    // frames, when the register that owns the string may be gone.
    std::string id = GetWindowId();
    GetPopup().Hide();
    (void)RemoveWhenHidden(std::move(id));
}

Engine::UiPopup& BasePopup::GetPopup() const {
    Engine::UiPopup* popup = _popup.TryGet();
    if (!popup)
        throw Engine::InvalidOperationError(
            fmt::format("The popup \"{}\" is used before it was found, or after it went", GetPopupName()));
    return *popup;
}

const std::string& BasePopup::GetWindowId() const {
    Engine::UiPopup& popup = GetPopup();
    const UiWindowRegister* windowRegister = popup.GetObject().GetComponent<UiWindowRegister>();
    if (!windowRegister)
        throw Engine::InvalidOperationError(
            fmt::format("The popup \"{}\" has no UiWindowRegister to name it", GetPopupName()));
    return windowRegister->GetId();
}

Engine::Task<> BasePopup::RemoveWhenHidden(std::string id) {
    Engine::Ref<Engine::UiPopup> popup = _popup;
    // A popup that went away with its scene is not on screen either.
    co_await Engine::WaitUntil([popup] { return !popup || popup->IsHidden(); });
    // The wait can outlast this service, and the list is reached through one of its members, so a
    // destroyed service ends the task here.
    if (IsDestroyed()) co_return;
    _currentUiWindow->RemovePopup(id);
}

}  // namespace Gameplay
