#pragma once

#include <string>

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/views/UiWindowListener.h"

// Tells `CurrentUiWindow` which full-screen view is current. It sits on a view's or popup's object (or among the
// window's listeners), where it hears the window's steps with no wiring: a view that begins to show becomes the
// current one at once, so the field counts as covered for the whole of the view's entrance, and a view on its own
// object that the scene starts shown reports itself when the register starts. Hiding changes nothing,
// except that the loading view, once it has gone, leaves the main view current; any other hidden view stays current
// until another shows or `ReturnToMain` is raised. A popup's register only names it: `BasePopup` lists the popups.
namespace Engine {
template <class T>
class Fields;
}

namespace Gameplay {

class CurrentUiWindow;

class UiWindowRegister final : public Engine::Component, public Engine::UiWindowListener {
public:
    static constexpr std::string_view LoadingViewId = "Loading";

    static void DescribeFields(Engine::Fields<UiWindowRegister>& fields);

    // The window's id as the game's logic knows it ("Main", "Shop", ...).
    [[nodiscard]] const std::string& GetId() const { return _id; }
    [[nodiscard]] bool IsPopup() const { return _isPopup; }

    void OnShow();
    void OnHide();

    void OnWindowShowing(Engine::UiWindow& window) override;
    void OnWindowHidden(Engine::UiWindow& window) override;

protected:
    void OnStarted() override;

private:
    Engine::Inject<CurrentUiWindow> _currentUiWindow;
    std::string _id;
    bool _isPopup = false;
};

}  // namespace Gameplay
