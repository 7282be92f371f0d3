/*
 * Turns a window's show and hide steps into changes of the current view id. Showing, whether
 * announced by the window or found at start, goes through OnShow, where popups are filtered out.
 */
#include "ui/windows/UiWindowRegister.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/UiWindow.h"
#include "ui/windows/CurrentUiWindow.h"

namespace Gameplay {

void UiWindowRegister::DescribeFields(Engine::Fields<UiWindowRegister>& fields) {
    fields.Add("id", &UiWindowRegister::_id);
    fields.Add("isPopup", &UiWindowRegister::_isPopup);
}

void UiWindowRegister::OnShow() {
    if (!_isPopup) _currentUiWindow->SetUiView(_id);
}

void UiWindowRegister::OnHide() {
    // Without this the loading id would stay current after its window had gone, and MainIsHide
    // would stay true.
    if (_id == LoadingViewId) _currentUiWindow->SetUiView(CurrentUiWindow::MainViewId);
}

void UiWindowRegister::OnStarted() {
    // A window that the scene starts shown never announces a show.
    const Engine::UiWindow* window = GetObject().GetComponent<Engine::UiWindow>();
    if (window && !window->IsHidden()) OnShow();
}

void UiWindowRegister::OnWindowShowing(Engine::UiWindow& window) {
    (void)window;
    OnShow();
}

void UiWindowRegister::OnWindowHidden(Engine::UiWindow& window) {
    (void)window;
    OnHide();
}

}  // namespace Gameplay
