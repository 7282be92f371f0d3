#pragma once

#include <string_view>

#include "ui/windows/BasePopup.h"

// The settings sheet, opened by the global event `NeedOpenSettings` (the HUD's settings button). Its switches and
// buttons do their own work (`SoundSettingsSwitcher`, `PrivacyPolicyButton`, `LanguageButton`, `SDKVersionButton`);
// the popup's buttons 0 and 1 both close it. A request while it is on screen changes nothing.
namespace Gameplay {

class SettingsPopup final : public BasePopup {
public:
    static constexpr std::string_view PopupName = "Settings";

    // Wires the buttons and listens for the request.
    void Initialize() override;
    [[nodiscard]] std::string_view GetPopupName() const override { return PopupName; }

private:
    void OnNeedOpenSettings();
};

}  // namespace Gameplay
