/*
 * Keeps the free chest card in step with the number of ready slots. `Refresh` derives the whole
 * look from that number and runs on set-up, on each state change of the controller and when the
 * view shows. It also starts the countdown coroutine, which rewrites the remaining time until the
 * view hides or both slots are ready. Two flags steer this: `_timerIsActive` permits the
 * countdown, `_countdownRunning` prevents a second one.
 */
#include "ui/shop/FreeChestCard.h"

#include <fmt/format.h>

#include "data/chests/ChestController.h"
#include "data/chests/FreeChestController.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "utilities/formatting/TimeUtils.h"

namespace Gameplay {

namespace {
// At this count there is no next slot to wait for, so the countdown is neither shown nor run.
constexpr int BothSlots = 2;
}  // namespace

void FreeChestCard::DescribeFields(Engine::Fields<FreeChestCard>& fields) {
    fields.Add("countText", &FreeChestCard::_countText);
    fields.Add("nextInObject", &FreeChestCard::_nextInObject);
    fields.Add("nextInText", &FreeChestCard::_nextInText);
    fields.Add("freeText", &FreeChestCard::_freeText);
    fields.Add("upPositionForNextInText", &FreeChestCard::_upPositionForNextInText);
    fields.Add("downPositionForNextInText", &FreeChestCard::_downPositionForNextInText);
}

void FreeChestCard::Initialize() {
    // Picks the first unset reference in this order, so the error names one field. The check comes
    // before the subscription, since `Refresh` dereferences these fields without testing them.
    const char* missing = !_countText                   ? "countText"
                          : !_nextInObject              ? "nextInObject"
                          : !_nextInText                ? "nextInText"
                          : !_freeText                  ? "freeText"
                          : !_upPositionForNextInText   ? "upPositionForNextInText"
                          : !_downPositionForNextInText ? "downPositionForNextInText"
                                                        : nullptr;
    if (missing)
        throw Engine::InvalidOperationError(
            fmt::format("The free chest card \"{}\" has no {} set", GetObject().GetName(), missing));
    _freeChestController->OnChangeState.Subscribe(this, &FreeChestCard::Refresh);
    _subscribed = true;
    Refresh();
}

void FreeChestCard::OnDestroyed() {
    // The flag stays false when `Initialize` threw early, and then there is nothing to
    // unsubscribe.
    if (_subscribed) _freeChestController->OnChangeState.Unsubscribe(this, &FreeChestCard::Refresh);
}

void FreeChestCard::OnViewShow() {
    // Must be set before `Refresh`, which starts the countdown only while this is true.
    _timerIsActive = true;
    Refresh();
}

void FreeChestCard::OnViewHide() {
    // Only lowers the flag: a running countdown notices it at its next wake, up to one step later.
    // If the view shows again before that, the same loop simply carries on.
    _timerIsActive = false;
}

void FreeChestCard::OnWindowShowing(Engine::UiWindow&) {
    OnViewShow();
}

void FreeChestCard::OnWindowHidden(Engine::UiWindow&) {
    OnViewHide();
}

void FreeChestCard::OnClick() {
    // A slot that was not there to take (two quick presses, a slot that has just gone) grants nothing.
    int before = _freeChestController->GetCount();
    _freeChestController->OpenChest();
    // A falling count is the proof that a slot was taken: 2 to 1 grants a chest, 0 to 0 grants
    // nothing.
    if (_freeChestController->GetCount() >= before) return;
    static_cast<void>(_chestController->GiveChest(ChestType::Chest1, false, 0));
}

// With 2 ready, the count and the free label show. With 1, the free label and the countdown in its
// upper place show. With 0, only the countdown shows, in its lower place, and the button is
// disabled.
void FreeChestCard::Refresh() {
    int count = _freeChestController->GetCount();
    _countText->SetActive(count == BothSlots);
    _nextInObject->SetActive(count != BothSlots);
    GetButton().SetInteractable(count > 0);
    _freeText->SetActive(count > 0);
    MoveTo(*_nextInObject, count > 0 ? *_upPositionForNextInText : *_downPositionForNextInText);
    if (count != BothSlots && _timerIsActive) {
        // Written at once, because the loop waits a full step before its first write.
        WriteNextIn();
        if (!_countdownRunning) static_cast<void>(RunCountdown());
    }
}

void FreeChestCard::MoveTo(Engine::SceneObject& object, const Engine::SceneObject& place) {
    auto* rect = object.GetComponent<Engine::RectTransform>();
    Engine::SceneObject* parent = object.GetParent();
    if (!rect || !parent) return;
    // A place beside the object is where its rectangle would stand: no layout needs to have run.
    auto* placeRect = place.GetComponent<Engine::RectTransform>();
    if (placeRect && place.GetParent() == parent) {
        // Anchors and pivot are copied too, since an anchored position means the same place only
        // when measured from the same anchors and pivot.
        rect->SetAnchors(placeRect->GetAnchorMin(), placeRect->GetAnchorMax());
        rect->SetPivot(placeRect->GetPivot());
        rect->SetAnchoredPosition(placeRect->GetAnchoredPosition());
        return;
    }
    // Elsewhere: in the parent's own axes, the anchored position takes the step from where it stands to the place.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    const Engine::Transform& axes = parent->GetTransform();
    glm::vec3 from = axes.InverseTransformPoint(object.GetTransform().GetPosition());
    glm::vec3 to = axes.InverseTransformPoint(place.GetTransform().GetPosition());
    // Only the difference matters: from (10, 0) to (10, -40), an anchored position of (5, 5)
    // becomes (5, -35).
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() + glm::vec2(to - from));
}

void FreeChestCard::WriteNextIn() {
    _nextInText->SetText(_timeUtils->Left(_freeChestController->GetNextIn().count()));
}

Engine::Task<> FreeChestCard::RunCountdown() {
    _countdownRunning = true;
    while (_timerIsActive && _freeChestController->GetCount() != BothSlots) {
        co_await Engine::Delay(CountdownStep);
        // Hiding or a filled slot may have come during the wait, so both conditions are tested
        // again before the text is written.
        if (!_timerIsActive || _freeChestController->GetCount() == BothSlots) break;
        WriteNextIn();
    }
    _countdownRunning = false;
}

}  // namespace Gameplay
