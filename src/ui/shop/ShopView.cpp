/*
 * Scrolls the shop to a requested chapter. The request lives in the shop controller: callers set
 * it there, and `Snap` reads it a frame later, scrolls and resets it. Showing and hiding the view
 * also switch the controller's open flag and the subscription to banknote requests, with
 * `_subscribed` keeping the two calls paired.
 */
#include "ui/shop/ShopView.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/modes/ShopController.h"

namespace Gameplay {

void ShopChapter::DescribeFields(Engine::Fields<ShopChapter>& fields) {
    fields.Add("Type", &ShopChapter::Type);
    fields.Add("RectTransform", &ShopChapter::RectTransform);
}

void ShopView::DescribeFields(Engine::Fields<ShopView>& fields) {
    fields.Add("chapters", &ShopView::_chapters);
    fields.Add("scrollRect", &ShopView::_scrollRect);
    fields.Add("contentPanel", &ShopView::_contentPanel);
}

void ShopView::OnShow() {
    _shopController->SetOpen(true);
    // A view turned back while it hid shows again without having hidden: it listens once.
    if (!_subscribed) {
        _globalEventsSystem->Subscribe(Brennic::GlobalEventType::NeedMoreHardCurrency, this, &ShopView::SnapInProcess);
        _subscribed = true;
    }
    static_cast<void>(Snap());
}

void ShopView::OnHide() {
    _shopController->SetOpen(false);
    if (_subscribed) {
        _globalEventsSystem->Unsubscribe(Brennic::GlobalEventType::NeedMoreHardCurrency, this,
                                         &ShopView::SnapInProcess);
        _subscribed = false;
    }
}

void ShopView::SnapInProcess() {
    // Set before `Snap`, which takes no argument and reads the chapter from the controller.
    _shopController->SetCurrentType(ShopChapterType::Banknotes);
    static_cast<void>(Snap());
}

void ShopView::OnWindowShowing(Engine::UiWindow&) {
    OnShow();
}

void ShopView::OnWindowHidden(Engine::UiWindow&) {
    OnHide();
}

Engine::Task<> ShopView::Snap() {
    // The freshly shown view is laid out by the end of this frame.
    co_await Engine::NextFrame();
    // A type without a chapter in the list leaves the scroll where it is, and the request is still
    // reset.
    if (const ShopChapter* chapter = FindChapter(_shopController->GetCurrentType())) ScrollTo(*chapter);
    _shopController->SetCurrentType(ShopChapterType::Containers);
}

void ShopView::ScrollTo(const ShopChapter& chapter) {
    if (!_scrollRect || !_contentPanel)
        throw Engine::InvalidOperationError(
            fmt::format("The shop \"{}\" has no scroll view or content set", GetObject().GetName()));
    if (!chapter.RectTransform)
        throw Engine::InvalidOperationError(
            fmt::format("A chapter of the shop \"{}\" has no anchor set", GetObject().GetName()));
    // The positions read below depend on the content's layout, so it is brought up to date first.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_contentPanel);
    // Ends any leftover scrolling speed, which would otherwise carry the content away from the
    // chapter.
    _scrollRect->StopMovement();
    const Engine::Transform& view = _scrollRect->GetObject().GetTransform();
    // Both points are taken in the scroll view's own axes, so they can be subtracted directly.
    glm::vec3 content = view.InverseTransformPoint(_contentPanel->GetObject().GetTransform().GetPosition());
    glm::vec3 anchor = view.InverseTransformPoint(chapter.RectTransform->GetObject().GetTransform().GetPosition());
    glm::vec3 target(content.x, anchor.y, content.z);
    // The x difference is zero, as the target keeps the content's x. The y is the anchor's
    // distance below the content's origin, whatever the current scroll: content at 0 with anchor
    // at -600, or content at 300 with anchor at -300, both give 600.
    _contentPanel->SetAnchoredPosition({content.x - target.x, content.y - target.y});
}

// Returns the first match, or null. The pointer leads into `_chapters`, so it holds only while
// that list is unchanged.
const ShopChapter* ShopView::FindChapter(ShopChapterType type) const {
    for (const ShopChapter& chapter : _chapters) {
        if (chapter.Type == type) return &chapter;
    }
    return nullptr;
}

}  // namespace Gameplay
