/*
 * Listens to the settings button's clicks only while this component is active.
 */
#include "services/ads/AdsInvoker.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"

namespace Gameplay {

void AdsInvoker::DescribeFields(Engine::Fields<AdsInvoker>& fields) {
    fields.Add("settingsButton", &AdsInvoker::_settingsButton);
}

void AdsInvoker::OnActivated() {
    // With no button to be had, nothing is subscribed.
    if (Engine::Button* button = _settingsButton.TryGet())
        button->OnClick.Subscribe(this, &AdsInvoker::OnSettingsClick);
}

void AdsInvoker::OnDeactivated() {
    // Pairs with the subscription in `OnActivated`, so repeated activation does not stack
    // handlers.
    if (Engine::Button* button = _settingsButton.TryGet())
        button->OnClick.Unsubscribe(this, &AdsInvoker::OnSettingsClick);
}

}  // namespace Gameplay
