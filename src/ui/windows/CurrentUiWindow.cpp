/*
 * Keeps one current view id, replaced by each report, and a list of popup ids that grows and
 * shrinks separately; the main view counts as uncovered only when both agree.
 */
#include "ui/windows/CurrentUiWindow.h"

#include <algorithm>

#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay {

void CurrentUiWindow::Initialize() {
    _globalEventsSystem->Subscribe(Brennic::GlobalEventType::ReturnToMain, this, &CurrentUiWindow::OnReturnToMain);
}

void CurrentUiWindow::SetUiView(std::string_view id) {
    _uiView = std::string(id);
}

void CurrentUiWindow::AddPopup(std::string_view id) {
    _popups.emplace_back(id);
}

void CurrentUiWindow::RemovePopup(std::string_view id) {
    // With "A", "B", "A" listed, removing "A" leaves "B", "A".
    auto listed = std::find(_popups.begin(), _popups.end(), id);
    if (listed != _popups.end()) _popups.erase(listed);
}

bool CurrentUiWindow::MainIsHide() const {
    return _uiView != MainViewId || !_popups.empty();
}

void CurrentUiWindow::OnReturnToMain() {
    SetUiView(MainViewId);
}

}  // namespace Gameplay
