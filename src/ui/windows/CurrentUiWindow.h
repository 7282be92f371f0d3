#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"

// What is on screen, as the game's logic asks it: the id of the current full-screen view and the ids of the open
// popups in the order they opened. Views report themselves through their `UiWindowRegister`, popups through
// `BasePopup`; the global event `ReturnToMain` makes the main view current again. A popup shown twice is listed
// twice and needs two closes to go. The tutorial waits until `MainIsHide()` is false before it points at the field.
// One instance for the whole run, built by the container; main thread only.
namespace Brennic {
class GlobalEventsSystem;
}

namespace Gameplay {

class CurrentUiWindow final : public Engine::Object, public Engine::IInitializable {
public:
    static constexpr std::string_view MainViewId = "Main";

    // Listens for `ReturnToMain`.
    void Initialize() override;

    // The current view; empty until the first view reports itself.
    [[nodiscard]] const std::optional<std::string>& GetUiView() const { return _uiView; }
    void SetUiView(std::string_view id);

    // The open popups, the newest last.
    [[nodiscard]] const std::vector<std::string>& GetPopups() const { return _popups; }
    void AddPopup(std::string_view id);
    // Removes the oldest listing of `id`; nothing when it is not listed.
    void RemovePopup(std::string_view id);

    // True unless the main view is current and no popup is open; true before any view reported itself.
    [[nodiscard]] bool MainIsHide() const;

private:
    void OnReturnToMain();

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    std::optional<std::string> _uiView;
    std::vector<std::string> _popups;
};

}  // namespace Gameplay
