#pragma once

#include <string_view>

#include "ui/windows/BasePopup.h"

// The notice that the level's exit cannot open while a factory in front of it is not working yet, shown on the global
// event `ThereAreInactiveMines` (a press on the exit's open button). Button 0 closes it. A notice while it is on
// screen changes nothing.
namespace Gameplay {

class ThereAreInactiveMinesPopup final : public BasePopup {
public:
    static constexpr std::string_view PopupName = "There Are Inactive Factories";

    // Wires the button and listens for the notice.
    void Initialize() override;
    [[nodiscard]] std::string_view GetPopupName() const override { return PopupName; }

private:
    void OnThereAreInactiveMines();
};

}  // namespace Gameplay
