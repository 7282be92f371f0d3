/*
 * Forwards a click to the publisher layer's ads manager, looking the layer up at click time so
 * that no pointer to it is kept.
 */
#include "ui/elements/PrivacyPolicyButton.h"

#include "engine/core/Errors.h"
#include "services/bramblet/AdsManager.h"
#include "services/bramblet/TVManager.h"

namespace Gameplay {

void PrivacyPolicyButton::OnClick() {
    Tarvell::Bramblet::TVManager* root = Tarvell::Bramblet::TVManager::GetInstance();
    if (!root) throw Engine::InvalidOperationError("The privacy button needs the publisher layer in the scene");
    root->GetAdsManager().DisplayGDPR();
}

}  // namespace Gameplay
