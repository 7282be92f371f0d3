/*
 * Fills an optional text with the version line at creation and compares the times of successive
 * clicks to detect a double tap.
 */
#include "ui/elements/SDKVersionButton.h"

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Text.h"
#include "services/bramblet/SettingManager.h"

namespace Gameplay {

void SDKVersionButton::DescribeFields(Engine::Fields<SDKVersionButton>& fields) {
    fields.Add("sdkTextComponent", &SDKVersionButton::_sdkTextComponent);
}

void SDKVersionButton::Initialize() {
    // The publisher layer writes the line, as its own panel shows it.
    if (Engine::Text* text = _sdkTextComponent.TryGet())
        text->SetText(Tarvell::Bramblet::SettingManager::MakeVersionText());
}

void SDKVersionButton::OnClick() {
    const double now = Engine::Application::Get().GetTime().GetTime();
    // With the limit at 0.3, taps at 10.0 and 10.2 open the debugger, while taps at 10.0 and 10.4
    // do not.
    if (now - _versionLastClick < DoubleTapSeconds) Engine::Sdk::Get().GetAdMediation().ShowMediationDebugger();
    // Stored after a double too, so a quick third tap pairs with the second.
    _versionLastClick = now;
}

}  // namespace Gameplay
