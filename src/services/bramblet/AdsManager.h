#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/AdMediation.h"
#include "engine/tasks/Task.h"
#include "services/bramblet/AnalyticsManager.h"
#include "services/bramblet/BaseManager.h"

// The publisher layer's advertisements. It starts the network with the account key and the player's consent, shows
// the banner at the bottom of the screen when asked (or by itself when the configuration says so), loads and shows
// interstitials and rewarded advertisements, and reloads after every show and after failures (a failed load is
// retried after `RetrySeconds` of game time). Formats whose ad-unit id is not configured are never started, and
// every request for them passes straight through.
//
// Game time stands still while a full-screen advertisement is on screen: the time scale is saved and set to 0 when
// the network reports it displayed, and the saved scale comes back when it reports it hidden. A hidden report
// without a displayed one leaves the time scale as it is, so a network that reports twice cannot freeze the game.
// A request's callback runs at most once, when the advertisement has gone; one that is absent is skipped. The first
// interstitial request of a run never shows one, and the cool-down between interstitials counts frame time.
namespace Engine {
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Tarvell::Bramblet {

class AdsManager final : public BaseManager {
public:
    static constexpr float RetrySeconds = 2;
    static constexpr float LoaderDegreesPerSecond = -270;
    static constexpr std::string_view BannerPlacement = "MY_BANNER_PLACEMENT";

    static void DescribeFields(Engine::Fields<AdsManager>& fields);

    // Rewarded: `callback` hears whether the reward was earned; false at once when none can be shown.
    bool ShowRewarded(std::function<void(bool)> callback);
    [[nodiscard]] bool IsRewardBasedVideo() const;

    // Interstitial: `action` runs when it has closed, or at once when none may be shown. `delai` < 0 shows it at
    // once without the waiting overlay; > 0 shows the overlay for that many seconds first.
    bool ShowInterstitial(std::function<void()> action, float delai, bool force);
    [[nodiscard]] bool IsInterstitial(bool force) const;
    [[nodiscard]] float GetInterstitialDelay() const;
    [[nodiscard]] float GetDelayInterstitial() const { return _delayInterstitial; }

    void HideBanner(bool hide);
    [[nodiscard]] bool IsBannerHidden() const { return _bannerHide; }
    // The privacy buttons: the consent screen where a consent applies to the player, else the privacy-policy page.
    void DisplayGDPR();

    void LoadRewardedAd();
    void LoadInterstitial();

    [[nodiscard]] const std::string& GetInterstitialKey() const;
    [[nodiscard]] const std::string& GetRewardedKey() const;
    [[nodiscard]] const std::string& GetBannerKey() const;
    [[nodiscard]] const std::string& GetSecondNetworkAppId() const;
    [[nodiscard]] const std::string& GetSecondNetworkRewardedKey() const;
    [[nodiscard]] const std::string& GetSecondNetworkInterstitialKey() const;
    [[nodiscard]] const std::string& GetSecondNetworkBannerKey() const;
    [[nodiscard]] static std::string GetAppTrackingStatus() { return {}; }

    [[nodiscard]] AnalyticsManager::AdData OnAdRevenuePaidEvent(const std::string& adUnitId,
                                                                const Engine::AdInfo& info) const;

    [[nodiscard]] bool IsRewardedVisible() const { return _rewardedVisible; }
    [[nodiscard]] bool IsInterstitialVisible() const { return _interstitialVisible; }
    [[nodiscard]] bool IsInterstitialOrRewardedVisible() const { return _rewardedVisible || _interstitialVisible; }
    [[nodiscard]] bool HasDataPrivacy() const { return _hasDataPrivacy; }

    float delayInterstitialOverride = -1;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyNotQuitting() override;

private:
    void OnSdkInitialized(const Engine::AdMediationConfiguration& configuration);
    void ApplyConsent();
    void InitializeBanner();
    void InitializeInterstitial();
    void InitializeRewarded();
    void _ShowInterstitial();
    Engine::Task<> ShowInterstitialAfter(float seconds);
    Engine::Task<> RetryLoad(bool rewarded);
    void FreezeTime();
    void RestoreTime();
    void SetImageShown(const Engine::Ref<Engine::SceneObject>& image, bool shown);
    [[nodiscard]] Engine::IAdMediation& GetSdk() const;

    // Network answers
    void OnRewardedDisplayed(const std::string& adUnitId, const Engine::AdInfo& info);
    void OnRewardedHidden(const std::string& adUnitId, const Engine::AdInfo& info);
    void OnInterstitialDisplayed(const std::string& adUnitId, const Engine::AdInfo& info);
    void OnInterstitialHidden(const std::string& adUnitId, const Engine::AdInfo& info);

    Engine::Ref<Engine::SceneObject> _iInterstitial;
    Engine::Ref<Engine::SceneObject> _iLoader;
    Engine::Ref<Engine::SceneObject> _iBanner;

    std::function<void(bool)> _aRewarded;
    std::function<void()> _aInterstitial;
    bool _rewardedVisible = false;
    bool _interstitialVisible = false;
    bool _finishRewarded = false;
    float _delayInterstitial = 0;
    bool _isEnableRewarded = false;
    bool _isEnableInterstitial = false;
    bool _isEnableBanner = false;
    bool _bannerHide = true;
    bool _hasDataPrivacy = false;
    bool _canDisplayInterstitial = false;
    bool _subscribed = false;
    Engine::AdMediationConfiguration _sdkConfiguration;
    std::optional<float> _onDisplayTimeScale;
};

}  // namespace Tarvell::Bramblet
