#pragma once

#include "services/ads/IAdsManager.h"

// The game's advertisements, through the publisher layer's ad manager. A rewarded advertisement counts as always
// available, so the popups always offer it; when none is loaded the request is dropped and nothing is called.
// Without the publisher layer in the scene every request is an `InvalidOperationError`.
namespace Gameplay {

class PrototypeAdsManager final : public IAdsManager {
public:
    [[nodiscard]] bool IsRewardedAvailable() const override { return true; }
    [[nodiscard]] const Action& GetOnRewardedIsAvailableChanged() const override {
        return _onRewardedIsAvailableChanged;
    }
    void SetOnRewardedIsAvailableChanged(Action handler) override {
        _onRewardedIsAvailableChanged = std::move(handler);
    }
    void ShowRewarded(Action onSuccess) override;
    void ShowInterstitial(Action onSuccess) override;

private:
    Action _onRewardedIsAvailableChanged;
};

}  // namespace Gameplay
