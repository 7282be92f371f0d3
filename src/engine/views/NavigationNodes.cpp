/*
 * Implements the engine's node kinds, each acting in `OnEnter`. Nodes that show or hide a window
 * ask `ViewManager` for it and continue at once, while waiting nodes subscribe to an event and
 * continue from its handler. Leaving a waiting node ends its subscriptions in `OnExit`, so it
 * hears events only while active. Windows and buttons are looked up by name on each entry, not
 * kept from an earlier one.
 */
#include "engine/views/NavigationNodes.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/views/NavigationGraph.h"
#include "engine/views/UiWindow.h"
#include "engine/views/ViewManager.h"

namespace Engine {

// --- One window -----------------------------------------------------------------------------------------------

void ShowViewNode::DescribeFields(Fields<ShowViewNode>& fields) {
    fields.Add("view", &ShowViewNode::_window);
}

void ShowViewNode::OnEnter() {
    ViewManager::Get().ShowView(_window);
    // Called inside `OnEnter`, this only notes the target; the loop in `NavigationGraph::MoveTo`
    // goes there afterwards. With nothing connected, the graph rests here and the node counts as a
    // stop.
    ContinueAlong(0);
}

void HideViewNode::DescribeFields(Fields<HideViewNode>& fields) {
    fields.Add("view", &HideViewNode::_window);
}

void HideViewNode::OnEnter() {
    ViewManager::Get().HideView(_window);
    ContinueAlong(0);
}

void ShowPopupNode::DescribeFields(Fields<ShowPopupNode>& fields) {
    fields.Add("popup", &ShowPopupNode::_window);
}

void ShowPopupNode::OnEnter() {
    ViewManager::Get().ShowPopup(_window);
    ContinueAlong(0);
}

void HidePopupNode::DescribeFields(Fields<HidePopupNode>& fields) {
    fields.Add("popup", &HidePopupNode::_window);
}

void HidePopupNode::OnEnter() {
    ViewManager::Get().HidePopup(_window);
    ContinueAlong(0);
}

// --- Waiting --------------------------------------------------------------------------------------------------

void WaitForButtonNode::DescribeFields(Fields<WaitForButtonNode>& fields) {
    fields.Add("window", &WaitForButtonNode::_window);
    fields.Add("buttons", &WaitForButtonNode::_buttons);
}

Button& WaitForButtonNode::FindButton(const std::string& path) const {
    SceneObject* object = nullptr;
    if (_window.empty()) {
        // A graph object without a scene leaves `object` null and ends in the same error as a
        // wrong path.
        if (Scene* scene = GetGraph().GetObject().GetScene()) object = scene->FindObject(path);
    } else {
        UiWindow* window = ViewManager::Get().FindWindow(_window);
        if (!window) throw MissingKeyError(fmt::format("There is no window \"{}\"", _window));
        object = window->GetObject().FindChild(path);
    }
    if (!object)
        throw MissingKeyError(fmt::format("The node \"{}\" finds no object \"{}\"{}", GetId(), path,
                                          _window.empty() ? "" : fmt::format(" in \"{}\"", _window)));
    auto* button = object->GetComponent<Button>();
    if (!button) throw InvalidOperationError(fmt::format("The object \"{}\" has no Button", path));
    return *button;
}

void WaitForButtonNode::OnEnter() {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        Button& button = FindButton(_buttons[i]);
        int output = static_cast<int>(i);
        // The handler captures `output` by value, as it runs long after the loop: a click on the
        // second button continues along output 1.
        int id = button.OnClick.Subscribe([this, output] { ContinueAlong(output); }, this);
        _subscriptions.push_back({Ref<Button>(&button), id});
    }
}

void WaitForButtonNode::OnExit() {
    for (auto& subscription : _subscriptions) {
        // A click can lead here from inside that button's own `OnClick`, and the button may be
        // gone by the time the node exits.
        if (Button* button = subscription.button.TryGet()) button->OnClick.Unsubscribe(subscription.id);
    }
    _subscriptions.clear();
}

void WaitForHiddenNode::DescribeFields(Fields<WaitForHiddenNode>& fields) {
    fields.Add("window", &WaitForHiddenNode::_window);
}

void WaitForHiddenNode::OnEnter() {
    UiWindow* window = ViewManager::Get().FindWindow(_window);
    if (!window) throw MissingKeyError(fmt::format("There is no window \"{}\"", _window));
    // A window hidden already may not raise `OnHidden` again, so waiting for it could hold the
    // graph here.
    if (window->IsHidden()) {
        ContinueAlong(0);
        return;
    }
    _watched = Ref<UiWindow>(window);
    _subscription = window->OnHidden.Subscribe([this] { OnWindowHidden(); }, this);
}

void WaitForHiddenNode::OnExit() {
    if (UiWindow* window = _watched.TryGet()) window->OnHidden.Unsubscribe(_subscription);
    // Forgotten so that a later entry which passes straight on does not unsubscribe with an old
    // id.
    _watched.Reset();
}

void WaitForHiddenNode::OnWindowHidden() {
    ContinueAlong(0);
}

// --- Back -----------------------------------------------------------------------------------------------------

void BackNode::OnEnter() {
    // With stops [menu, shop] the graph returns to the menu; with the menu alone there is nothing
    // before it, and output 0 is taken.
    if (!GetGraph().ReturnToPreviousStop()) ContinueAlong(0);
}

}  // namespace Engine
