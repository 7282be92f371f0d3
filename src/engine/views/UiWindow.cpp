/*
 * Drives a window through hidden, showing, shown and hiding, and routes indexed content calls to
 * its labels and buttons. `Show` and `Hide` set the state, start one tween sequence, call the
 * subclass hook and then notify; the sequence's completion lands in `FinishMotion`, which settles
 * the state and notifies again. `OnCreated` has to run first, since it supplies the canvas group
 * that the motions use and registers the window with `ViewManager`.
 */
#include "engine/views/UiWindow.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/views/UiWindowListener.h"
#include "engine/views/ViewManager.h"

namespace Engine {
namespace {

// The fade runs on curves of its own: an overshooting curve would flash the alpha past opaque.
constexpr Ease FadeInEase = Ease::OutQuad;
constexpr Ease FadeOutEase = Ease::InQuad;

// The label's own text, or the first one below it, shown or not.
void WriteText(SceneObject& object, std::string_view kind, std::string_view text) {
    Text* label = object.GetComponentInChildren<Text>(true);
    if (!label) throw InvalidOperationError(fmt::format("The {} \"{}\" has no Text", kind, object.GetName()));
    label->SetText(text);
}

}  // namespace

// --- Showing and hiding ---------------------------------------------------------------------------------------

void UiWindow::Show() {
    if (_state == WindowState::Showing || _state == WindowState::Shown) return;
    // Has to come before the edge pose is written below, or the shrunken, shifted panel would be
    // recorded as its resting place.
    CaptureRest();
    // A window caught while hiding skips this and grows back from its present pose without a jump.
    if (_state == WindowState::Hidden) {
        // From the edge pose, where the last hide left it or where it never was.
        GetPanel().GetTransform().SetLocalScale(_restScale * _show.scale);
        SetPanelPosition(_restPosition + _show.offset);
    }
    // Set before anyone is told, so a handler that calls `Show` again returns at once and one that
    // reads the state sees the new one.
    _state = WindowState::Showing;
    CanvasGroup& group = GetGroup();
    group.SetInteractable(true);
    group.SetBlockingRaycasts(true);
    StartMotion(_show, true);
    // The hook goes first: a popup is already on the open stack when listeners hear of the show.
    OnShowBegins();
    Notify(OnShowing, &UiWindowListener::OnWindowShowing);
}

void UiWindow::Hide() {
    if (_state == WindowState::Hiding || _state == WindowState::Hidden) return;
    // A window that started shown can be hidden without a `Show` before it, so the resting place
    // may still be unknown here.
    CaptureRest();
    _state = WindowState::Hiding;
    // Presses stop at once; the controls keep their colours while they fade, and grey out of sight at the end.
    GetGroup().SetBlockingRaycasts(false);
    StartMotion(_hide, false);
    OnHideBegins();
    Notify(OnHiding, &UiWindowListener::OnWindowHiding);
}

// Builds the fade, scale and slide from the current pose to the target, as one sequence. Hiding
// with a scale of 0.85 and an offset of (0, -100) takes a panel resting at scale 1 and (0, 0) to
// 0.85 and (0, -100); showing goes back to rest.
void UiWindow::StartMotion(const WindowMotion& motion, bool showing) {
    // Ends the previous motion first, so that two sequences don't drive the same alpha and panel.
    _motion.Kill();
    float duration = std::max(motion.duration, MinimumDuration);
    Transform& panel = GetPanel().GetTransform();
    glm::vec3 scale = showing ? _restScale : _restScale * motion.scale;
    glm::vec2 position = showing ? _restPosition : _restPosition + motion.offset;

    Sequence sequence = Tweens::CreateSequence(this);
    CanvasGroup* group = &GetGroup();
    // The fade is joined in every case, so the sequence lasts the full duration even when the
    // panel has nowhere to go.
    sequence.Join(Tweens::Fade(
                      group, [group] { return group->GetAlpha(); }, [group](float alpha) { group->SetAlpha(alpha); },
                      showing ? 1.0f : 0.0f, duration)
                      .SetEase(showing ? FadeInEase : FadeOutEase));
    if (panel.GetLocalScale() != scale) sequence.Join(Tweens::Scale(GetPanel(), scale, duration).SetEase(motion.ease));
    glm::vec2 from = GetPanelPosition();
    if (from != position) {
        sequence.Join(Tweens::Value(
                          from, position, duration, [this](glm::vec2 at) { SetPanelPosition(at); }, &GetPanel())
                          .SetEase(motion.ease));
    }
    // Unscaled time lets a window open and close while the game's time is slowed or stopped.
    sequence.SetTimeKind(TimeKind::Unscaled);
    sequence.OnComplete([this] { FinishMotion(); });
    _motion = std::move(sequence);
}

// Runs when a sequence completes; the state tells which end was reached. The state changes before
// the notification, so a handler may call `Show` or `Hide` from here.
void UiWindow::FinishMotion() {
    if (_state == WindowState::Showing) {
        _state = WindowState::Shown;
        Notify(OnShown, &UiWindowListener::OnWindowShown);
    } else if (_state == WindowState::Hiding) {
        _state = WindowState::Hidden;
        CanvasGroup& group = GetGroup();
        group.SetAlpha(0);
        group.SetInteractable(false);
        Notify(OnHidden, &UiWindowListener::OnWindowHidden);
    }
}

// Records the pose once only. Later calls may come midway through a motion, when the panel is not
// at rest.
void UiWindow::CaptureRest() {
    // The first motion starts from where the content placed the panel: that is its resting place from then on.
    if (_restKnown) return;
    _restKnown = true;
    _restScale = GetPanel().GetTransform().GetLocalScale();
    _restPosition = GetPanelPosition();
}

SceneObject& UiWindow::GetPanel() const {
    return _panel ? *_panel : GetObject();
}

glm::vec2 UiWindow::GetPanelPosition() const {
    SceneObject& panel = GetPanel();
    if (auto* rect = panel.GetComponent<RectTransform>()) return rect->GetAnchoredPosition();
    return glm::vec2(panel.GetTransform().GetLocalPosition());
}

// Skips the write when nothing changes, and keeps the local z of a panel that has no
// `RectTransform`.
void UiWindow::SetPanelPosition(glm::vec2 position) {
    SceneObject& panel = GetPanel();
    if (auto* rect = panel.GetComponent<RectTransform>()) {
        if (rect->GetAnchoredPosition() != position) rect->SetAnchoredPosition(position);
        return;
    }
    glm::vec3 local = panel.GetTransform().GetLocalPosition();
    if (glm::vec2(local) != position) panel.GetTransform().SetLocalPosition({position, local.z});
}

// Valid only after `OnCreated` has found or added the group.
CanvasGroup& UiWindow::GetGroup() const {
    return *_group;
}

// Calls the event's subscribers first, then `step` on the listener components. These are gathered
// before the first of them is called; empty entries of `_listeners` are passed over.
void UiWindow::Notify(Event<>& event, void (UiWindowListener::*step)(UiWindow&)) {
    event.Invoke();
    std::vector<UiWindowListener*> listeners;
    GetObject().GetComponents(listeners);
    for (auto& object : _listeners) {
        if (object) object->GetComponents(listeners);
    }
    for (UiWindowListener* listener : listeners) (listener->*step)(*this);
}

// --- Content --------------------------------------------------------------------------------------------------

SceneObject& UiWindow::GetListed(const std::vector<Ref<SceneObject>>& list, std::string_view kind, int index) {
    // With three entries, 0 to 2 pass, while -1 and 3 throw.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw ArgumentOutOfRangeError(fmt::format("There is no {} {}: the window has {}", kind, index, list.size()));
    return *list[static_cast<size_t>(index)];
}

// The `Button` has to sit on the listed object itself, unlike a label's `Text`, which may be below
// it.
Button& UiWindow::GetButtonControl(int index) const {
    SceneObject& object = GetButton(index);
    if (auto* button = object.GetComponent<Button>()) return *button;
    throw InvalidOperationError(fmt::format("The button \"{}\" of \"{}\" has no Button", object.GetName(), _name));
}

void UiWindow::SetButtonCallbacks(std::vector<std::function<void()>> callbacks) {
    if (callbacks.size() > _buttons.size())
        throw ArgumentOutOfRangeError(
            fmt::format("{} callbacks for the {} buttons of \"{}\"", callbacks.size(), _buttons.size(), _name));
    // The buttons stay subscribed to `OnButtonPressed`, which looks the callback up at each press,
    // so replacing the list needs no new subscriptions.
    _callbacks = std::move(callbacks);
}

void UiWindow::SetLabelTexts(const std::vector<std::string>& texts) {
    // Checked before the first write, so a list that is too long changes no label.
    if (texts.size() > _labels.size())
        throw ArgumentOutOfRangeError(
            fmt::format("{} texts for the {} labels of \"{}\"", texts.size(), _labels.size(), _name));
    for (size_t i = 0; i < texts.size(); ++i) SetLabelText(static_cast<int>(i), texts[i]);
}

void UiWindow::SetLabelText(int index, std::string_view text) {
    WriteText(GetLabel(index), "label", text);
}

void UiWindow::SetButtonText(int index, std::string_view text) {
    WriteText(GetButton(index), "button", text);
}

void UiWindow::SetButtonInteractable(int index, bool interactable) {
    GetButtonControl(index).SetInteractable(interactable);
}

bool UiWindow::IsButtonInteractable(int index) const {
    return GetButtonControl(index).IsInteractable();
}

void UiWindow::PressButton(int index) {
    // The button decides, as for a press of the pointer, whether it can be pressed now.
    PointerEventData press;
    GetButtonControl(index).OnPointerClick(press);
}

// Called once, from `OnCreated`; a second call would run each callback twice per press. A listed
// button without a `Button` makes it throw.
void UiWindow::ListenToButtons() {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        GetButtonControl(static_cast<int>(i)).OnClick.Subscribe([this, i] { OnButtonPressed(i); }, this);
    }
}

void UiWindow::OnButtonPressed(size_t index) {
    // With two callbacks for three buttons, pressing the third does nothing here.
    if (index < _callbacks.size() && _callbacks[index]) _callbacks[index]();
}

// --- Hooks ----------------------------------------------------------------------------------------------------

void UiWindow::OnCreated() {
    // The name has to be settled before `AddWindow`, which compares it with those of the other
    // windows.
    if (_name.empty()) _name = GetObject().GetName();
    CanvasGroup* group = GetObject().GetComponent<CanvasGroup>();
    if (!group) group = &GetObject().AddComponent<CanvasGroup>();
    _group = Ref<CanvasGroup>(group);
    _state = _startShown ? WindowState::Shown : WindowState::Hidden;
    group->SetAlpha(_startShown ? 1.0f : 0.0f);
    group->SetInteractable(_startShown);
    group->SetBlockingRaycasts(_startShown);
    ListenToButtons();
    ViewManager::Get().AddWindow(*this);
    // A window that starts shown gets no motion and raises no events, but the hook still runs, so
    // such a popup joins the open stack.
    if (_startShown) OnShowBegins();
}

void UiWindow::OnDestroyed() {
    // The sequence's callbacks hold `this`, so it must not outlive the window.
    _motion.Kill();
    ViewManager::Get().RemoveWindow(*this);
}

}  // namespace Engine
