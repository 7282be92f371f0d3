#include "engine/views/UiPopup.h"

#include "engine/content/Fields.h"
#include "engine/views/ViewManager.h"

namespace Engine {
namespace {

// Springs in from a little smaller, overshooting its size, and drops away faster than it came.
constexpr WindowMotion PopupShow{0.35f, Ease::OutBack, 0.8f, {0, 0}};
constexpr WindowMotion PopupHide{0.2f, Ease::InCubic, 0.85f, {0, 0}};

}  // namespace

void UiPopup::DescribeFields(Fields<UiPopup>& fields) {
    DescribeWindowFields(fields);
    fields.Add("backButton", &UiPopup::_backButton);
}

UiPopup::UiPopup() : UiWindow(PopupShow, PopupHide) {}

void UiPopup::OnShowBegins() {
    // The popup opened last is drawn, and takes presses, over the others.
    GetObject().SetAsLastSibling();
    ViewManager::Get().AddOpenPopup(*this);
}

void UiPopup::OnHideBegins() {
    ViewManager::Get().RemoveOpenPopup(*this);
}

void UiPopup::OnDestroyed() {
    ViewManager::Get().RemoveOpenPopup(*this);
    UiWindow::OnDestroyed();
}

void UiPopup::OnBackPressed() {
    if (_backButton >= 0) {
        PressButton(_backButton);
    } else {
        Hide();
    }
}

}  // namespace Engine
