#pragma once

#include <functional>

// How the game asks for advertisements: a rewarded one that pays through `onSuccess` only when the player watched
// it through, and an interstitial whose `onSuccess` runs once it has closed (or at once when none may show).
namespace Gameplay {

class IAdsManager {
public:
    using Action = std::function<void()>;

    virtual ~IAdsManager() = default;

    [[nodiscard]] virtual bool IsRewardedAvailable() const = 0;
    // The popups' refresh of their advertisement buttons.
    [[nodiscard]] virtual const Action& GetOnRewardedIsAvailableChanged() const = 0;
    virtual void SetOnRewardedIsAvailableChanged(Action handler) = 0;
    virtual void ShowRewarded(Action onSuccess) = 0;
    virtual void ShowInterstitial(Action onSuccess) = 0;
};

}  // namespace Gameplay
