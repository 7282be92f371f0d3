/*
 * Keeps three lists, of windows, open popups and running graphs, which their members join and
 * leave by themselves. Name lookups scan the windows from oldest to newest, and the show and hide
 * calls build on them. Once a frame the back press is checked and goes to the last popup opened,
 * or else to the graphs, newest first.
 */
#include "engine/views/ViewManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/views/NavigationGraph.h"
#include "engine/views/UiPopup.h"
#include "engine/views/UiView.h"

namespace Engine {

// The callback captures `this`, so the destructor has to remove it. `_application` is declared
// before `_callbackId` and is therefore ready when the callback is added.
ViewManager::ViewManager()
    : _application(Application::Get()),
      // After the input phase, so that this frame's back press is known.
      _callbackId(_application.AddFrameCallback(FramePhase::Tickables, [this] { CheckBackButton(); })) {}

ViewManager::~ViewManager() {
    _application.RemoveFrameCallback(_callbackId);
}

ViewManager& ViewManager::Get() {
    return Application::Get().GetStatic<ViewManager>();
}

// --- Finding --------------------------------------------------------------------------------------------------

template <class T>
T* ViewManager::Find(std::string_view name) const {
    for (auto& window : _windows) {
        UiWindow* living = window.TryGet();
        if (!living || living->GetName() != name) continue;
        // A window of the wrong type doesn't end the search: a view and a popup that share a name
        // are each found by their own kind.
        if (auto* match = dynamic_cast<T*>(living)) return match;
    }
    return nullptr;
}

UiPopup* ViewManager::FindPopup(std::string_view name) const {
    return Find<UiPopup>(name);
}

UiView* ViewManager::FindView(std::string_view name) const {
    return Find<UiView>(name);
}

UiWindow* ViewManager::FindWindow(std::string_view name) const {
    return Find<UiWindow>(name);
}

namespace {

template <class T>
T& Require(T* window, std::string_view kind, std::string_view name) {
    // Turns a failed lookup into an error that names the kind and the name asked for.
    if (!window) throw MissingKeyError(fmt::format("There is no {} \"{}\"", kind, name));
    return *window;
}

}  // namespace

void ViewManager::ShowView(std::string_view name) {
    Require(FindView(name), "view", name).Show();
}

void ViewManager::HideView(std::string_view name) {
    Require(FindView(name), "view", name).Hide();
}

void ViewManager::ShowPopup(std::string_view name) {
    Require(FindPopup(name), "popup", name).Show();
}

void ViewManager::HidePopup(std::string_view name) {
    Require(FindPopup(name), "popup", name).Hide();
}

UiPopup* ViewManager::GetTopPopup() const {
    return _openPopups.empty() ? nullptr : _openPopups.back();
}

// --- What the windows and graphs report -----------------------------------------------------------------------

void ViewManager::AddWindow(UiWindow& window) {
    // Looked up before the new window is added, or it would find itself. A duplicate is only
    // warned about and still added.
    if (UiWindow* other = FindWindow(window.GetName()))
        Log::Warning("Two windows are called \"{}\" (on \"{}\" and \"{}\"): the first is found by that name",
                     window.GetName(), other->GetObject().GetName(), window.GetObject().GetName());
    std::erase_if(_windows, [](const Ref<UiWindow>& entry) { return !entry; });
    // Appending keeps the oldest first, which is why `Find` returns the older of two namesakes.
    _windows.emplace_back(&window);
}

void ViewManager::RemoveWindow(UiWindow& window) {
    std::erase_if(_windows, [&window](const Ref<UiWindow>& entry) { return !entry || entry == &window; });
}

void ViewManager::AddOpenPopup(UiPopup& popup) {
    // A popup already listed keeps its place. One that hid and shows again was removed in between,
    // so it comes back on top.
    if (std::find(_openPopups.begin(), _openPopups.end(), &popup) == _openPopups.end()) _openPopups.push_back(&popup);
}

// Does nothing for a popup that isn't listed, as when a hidden one is destroyed. The list holds
// plain pointers, so a popup has to leave it before it goes.
void ViewManager::RemoveOpenPopup(UiPopup& popup) {
    std::erase(_openPopups, &popup);
}

void ViewManager::AddRunningGraph(NavigationGraph& graph) {
    if (std::find(_runningGraphs.begin(), _runningGraphs.end(), &graph) == _runningGraphs.end())
        _runningGraphs.push_back(&graph);
}

void ViewManager::RemoveRunningGraph(NavigationGraph& graph) {
    std::erase(_runningGraphs, &graph);
}

// --- The back button ------------------------------------------------------------------------------------------

void ViewManager::CheckBackButton() {
    if (_backButtonEnabled && Input::Get().WasBackPressed()) GoBack();
}

void ViewManager::GoBack() {
    // An open popup takes the press even when its button cannot be pressed now; the graphs behind
    // it don't hear of it.
    if (UiPopup* top = GetTopPopup()) {
        top->OnBackPressed();
        return;
    }
    // The newest graph first: a screen's own graph goes before the game's main one.
    for (auto graph = _runningGraphs.rbegin(); graph != _runningGraphs.rend(); ++graph) {
        // The first graph to follow an edge ends the loop, so one press takes at most one step.
        if ((*graph)->FollowBackEdge()) return;
    }
}

}  // namespace Engine
