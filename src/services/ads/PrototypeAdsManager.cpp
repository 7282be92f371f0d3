/*
 * Passes the game's advertisement requests to the ad manager, looked up afresh for each one, and
 * turns its answers into the game's argument-free callbacks.
 */
#include "services/ads/PrototypeAdsManager.h"

#include <utility>

#include "engine/core/Errors.h"
#include "services/bramblet/AdsManager.h"
#include "services/bramblet/TVManager.h"

namespace Gameplay {

namespace {
// Any negative delay shows the interstitial at once and leaves the waiting overlay hidden; 0 would
// still turn the overlay on.
constexpr float ShowAtOnce = -1;

Tarvell::Bramblet::AdsManager& GetAdsManager() {
    Tarvell::Bramblet::TVManager* root = Tarvell::Bramblet::TVManager::GetInstance();
    if (!root) throw Engine::InvalidOperationError("[Ads] The publisher layer is not in the scene");
    return root->GetAdsManager();
}
}  // namespace

void PrototypeAdsManager::ShowRewarded(Action onSuccess) {
    Tarvell::Bramblet::AdsManager& ads = GetAdsManager();
    if (!ads.IsRewardBasedVideo()) return;
    ads.ShowRewarded([onSuccess = std::move(onSuccess)](bool earned) {
        if (earned && onSuccess) onSuccess();
    });
}

void PrototypeAdsManager::ShowInterstitial(Action onSuccess) {
    GetAdsManager().ShowInterstitial(
        [onSuccess = std::move(onSuccess)] {
            if (onSuccess) onSuccess();
        },
        ShowAtOnce, false);
}

}  // namespace Gameplay
