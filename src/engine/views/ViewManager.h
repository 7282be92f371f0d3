#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

// The game's screens by name: the full-screen views and the popups, the stack of open popups and the back button.
// An application static (`ViewManager::Get()`). Windows list themselves while they exist (from their creation to
// their destruction) and navigation graphs while they run; the manager only points at them, so a window that goes
// away simply drops out, and a name that was never configured is a `MissingKeyError` naming it.
//
// A popup is open from the moment its show starts until its hide starts. The back button (Escape, once a frame in
// the tickables phase, unless the tutorial disabled it) closes the top open popup; with none open, the newest
// running graph whose active node has a back edge follows it; otherwise it does nothing.
namespace Engine {

class Application;
class NavigationGraph;
class UiPopup;
class UiView;
class UiWindow;

class ViewManager {
public:
    // Registers the back button's frame step with the running application, which must outlive this.
    ViewManager();
    ~ViewManager();
    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;

    // The running application's.
    [[nodiscard]] static ViewManager& Get();

    // Windows by their exact name; null when there is none. Of two with one name, the older one.
    [[nodiscard]] UiPopup* FindPopup(std::string_view name) const;
    [[nodiscard]] UiView* FindView(std::string_view name) const;
    // A view or a popup.
    [[nodiscard]] UiWindow* FindWindow(std::string_view name) const;

    // Start the window's animation (see `UiWindow`); throw `MissingKeyError` when there is no such window.
    void ShowView(std::string_view name);
    void HideView(std::string_view name);
    void ShowPopup(std::string_view name);
    void HidePopup(std::string_view name);

    // The open popups in the order they opened: the top one last.
    [[nodiscard]] std::span<UiPopup* const> GetOpenPopups() const { return _openPopups; }
    // Null when none is open.
    [[nodiscard]] UiPopup* GetTopPopup() const;

    // The tutorial holds the back button while it drives the screen.
    [[nodiscard]] bool IsBackButtonEnabled() const { return _backButtonEnabled; }
    void SetBackButtonEnabled(bool enabled) { _backButtonEnabled = enabled; }

private:
    friend class UiWindow;
    friend class UiPopup;
    friend class NavigationGraph;

    void AddWindow(UiWindow& window);
    void RemoveWindow(UiWindow& window);
    void AddOpenPopup(UiPopup& popup);
    void RemoveOpenPopup(UiPopup& popup);
    void AddRunningGraph(NavigationGraph& graph);
    void RemoveRunningGraph(NavigationGraph& graph);

    void CheckBackButton();
    void GoBack();
    template <class T>
    [[nodiscard]] T* Find(std::string_view name) const;

    Application& _application;
    int _callbackId;
    std::vector<Ref<UiWindow>> _windows;
    std::vector<UiPopup*> _openPopups;  // removed by the popups as they hide or go
    std::vector<NavigationGraph*> _runningGraphs;
    bool _backButtonEnabled = true;
};

}  // namespace Engine
