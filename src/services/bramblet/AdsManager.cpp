/*
 * Connects the game's ad requests with the event-driven ad network. Creation configures and starts
 * the network; its initialized event applies the consent and then sets up each configured format,
 * which subscribes to its own events. A show request that is accepted stores its callback and asks
 * the network to show; the displayed, hidden and display-failed events later freeze or restore
 * game time, load the next advertisement and take the callback out to run or drop it. The saved
 * time scale is shared by both full-screen formats.
 */
#include "services/bramblet/AdsManager.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/tasks/Wait.h"
#include "services/bramblet/GdprManager.h"
#include "services/bramblet/MmpManager.h"
#include "services/bramblet/TVConfig.h"
#include "services/bramblet/TVDataManager.h"
#include "services/bramblet/TVManager.h"

namespace Tarvell::Bramblet {

namespace {
const std::string NoKey;

Engine::Time& GetTime() {
    return Engine::Application::Get().GetTime();
}
}  // namespace

void AdsManager::DescribeFields(Engine::Fields<AdsManager>& fields) {
    fields.Add("iInterstitial", &AdsManager::_iInterstitial);
    fields.Add("iLoader", &AdsManager::_iLoader);
    fields.Add("iBanner", &AdsManager::_iBanner);
    fields.Add("delayInterstitialOverride", &AdsManager::delayInterstitialOverride);
}

Engine::IAdMediation& AdsManager::GetSdk() const {
    return Engine::Sdk::Get().GetAdMediation();
}

void AdsManager::SetImageShown(const Engine::Ref<Engine::SceneObject>& image, bool shown) {
    if (Engine::SceneObject* object = image.TryGet()) object->SetActive(shown);
}

// Start-up

void AdsManager::OnCreated() {
    BaseManager::OnCreated();
    SetImageShown(_iBanner, false);
    SetImageShown(_iInterstitial, false);
    TVManager* root = GetRootManager();
    TVConfig* config = TVConfig::GetInstance();
    if (!config ||
        (config->AndroidInterstitial.empty() && config->AndroidRewarded.empty() && config->AndroidBanner.empty())) {
        TVConfig::LogWarning("[Ads] not init");
        return;
    }
    if (root) root->GetMmpManager().Init();
    Engine::IAdMediation& sdk = GetSdk();
    // Guards against a second subscription, which would set every format up twice; it comes before
    // Initialize so that the network's answer finds a listener.
    if (!_subscribed) {
        _subscribed = true;
        sdk.OnInitialized.Subscribe(
            [this](const Engine::AdMediationConfiguration& configuration) { OnSdkInitialized(configuration); }, this);
    }
    sdk.SetAccountKey(config->SdkKey);
    sdk.SetUserId(TVConfig::GetDeviceKey());
    sdk.SetVerboseLogging(config->HasLogCategory(TVLogCategories::AdMediation));
    sdk.Initialize();
}

void AdsManager::OnSdkInitialized(const Engine::AdMediationConfiguration& configuration) {
    _sdkConfiguration = configuration;
    if (configuration.consentDialogState == Engine::AdMediationConfiguration::ConsentDialogState::Applies) {
        _hasDataPrivacy = true;
    }
    // Consent goes to the network before any format is set up, so the first loads are already made
    // under it.
    ApplyConsent();
    TVConfig& config = *TVConfig::GetInstance();
    if (!config.AndroidBanner.empty()) InitializeBanner();
    if (!config.AndroidInterstitial.empty()) InitializeInterstitial();
    if (!config.AndroidRewarded.empty()) InitializeRewarded();
}

void AdsManager::ApplyConsent() {
    TVManager* root = GetRootManager();
    // Without a root manager consent counts as given. This runs again when the consent screen
    // calls back, to pass on a changed answer.
    GetSdk().SetHasUserConsent(root ? root->GetDataManager().GetGdprAds() : true);
    GetSdk().SetIsAgeRestrictedUser(false);
}

AnalyticsManager::AdData AdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId,
                                                          const Engine::AdInfo& info) const {
    AnalyticsManager::AdData data;
    data.revenue = info.revenue;
    data.country_code = _sdkConfiguration.countryCode;
    data.network_name = info.networkName;
    data.network_placement = info.networkPlacement;
    data.placement = info.placement;
    data.ad_unit_id = adUnitId;
    data.creative_id = info.creativeId;
    return data;
}

// The banner

void AdsManager::InitializeBanner() {
    _isEnableBanner = true;
    Engine::IAdMediation& sdk = GetSdk();
    const std::string& key = GetBannerKey();
    sdk.CreateBanner(key, Engine::BannerPosition::BottomCenter);
    sdk.SetBannerPlacement(key, BannerPlacement);
    sdk.Banner.OnClicked.Subscribe(
        [](const std::string&, const Engine::AdInfo&) {
            if (TVManager* root = GetRootManager()) root->GetAnalyticsManager().BannerClick();
        },
        this);
    sdk.Banner.OnLoaded.Subscribe(
        [](const std::string&, const Engine::AdInfo&) {
            if (TVManager* root = GetRootManager()) root->GetAnalyticsManager().BannerShow();
        },
        this);
    sdk.Banner.OnRevenuePaid.Subscribe(
        [this](const std::string& id, const Engine::AdInfo& info) {
            if (TVManager* root = GetRootManager())
                root->GetAnalyticsManager().AddBannerRevenue(OnAdRevenuePaidEvent(id, info));
        },
        this);
    if (TVConfig::GetInstance()->BannerDisplayOnInit) HideBanner(false);
}

void AdsManager::HideBanner(bool hide) {
    if (!_isEnableBanner) {
        TVConfig::LogWarning("[Ads] not init");
        return;
    }
    _bannerHide = hide;
    if (hide)
        GetSdk().HideBanner(GetBannerKey());
    else
        GetSdk().ShowBanner(GetBannerKey());
    SetImageShown(_iBanner, !hide);
}

// Full-screen formats: the game's time stands still while one is on screen.

void AdsManager::FreezeTime() {
    // Saves the scale only once: a second displayed event would otherwise save the 0 set below,
    // and the game would stay frozen after the restore.
    if (_onDisplayTimeScale) return;
    _onDisplayTimeScale = GetTime().GetTimeScale();
    GetTime().SetTimeScale(0);
}

void AdsManager::RestoreTime() {
    // Waits until neither format is visible, so callers must clear their own flag first. With a
    // saved scale of 1.5, time runs at 1.5 again and the saved value is emptied for the next
    // freeze.
    if (!_onDisplayTimeScale || IsInterstitialOrRewardedVisible()) return;
    GetTime().SetTimeScale(*_onDisplayTimeScale);
    _onDisplayTimeScale.reset();
}

void AdsManager::OnDestroyNotQuitting() {
    // An advertisement still marked visible would make RestoreTime return early and leave the
    // game's time stopped, so both flags are cleared first.
    _rewardedVisible = false;
    _interstitialVisible = false;
    RestoreTime();
}

Engine::Task<> AdsManager::RetryLoad(bool rewarded) {
    // Each failed load starts one such wait; if the reload fails too, its failure event starts the
    // next, so retries go on until a load succeeds.
    co_await Engine::Delay(RetrySeconds);
    if (rewarded)
        LoadRewardedAd();
    else
        LoadInterstitial();
}

// Interstitial

void AdsManager::InitializeInterstitial() {
    _isEnableInterstitial = true;
    // The cool-down starts full, so early in a run a request without force has to wait it out.
    _delayInterstitial = GetInterstitialDelay();
    Engine::AdFormatEvents& events = GetSdk().Interstitial;
    events.OnLoadFailed.Subscribe(
        [this](const std::string&, const std::string&) { static_cast<void>(RetryLoad(false)); }, this);
    events.OnDisplayFailed.Subscribe(
        [this](const std::string&, const std::string&) {
            // The cool-down is not restarted here, so the next request may show as soon as the new
            // load is ready.
            LoadInterstitial();
            // Nothing showed: the request passes through, as one that may not show does.
            SetImageShown(_iInterstitial, false);
            if (auto action = std::exchange(_aInterstitial, nullptr)) action();
        },
        this);
    events.OnDisplayed.Subscribe(
        [this](const std::string& id, const Engine::AdInfo& info) { OnInterstitialDisplayed(id, info); }, this);
    events.OnClicked.Subscribe(
        [](const std::string&, const Engine::AdInfo&) {
            if (TVManager* root = GetRootManager()) root->GetAnalyticsManager().InterstitialClick();
        },
        this);
    events.OnHidden.Subscribe(
        [this](const std::string& id, const Engine::AdInfo& info) { OnInterstitialHidden(id, info); }, this);
    events.OnRevenuePaid.Subscribe(
        [this](const std::string& id, const Engine::AdInfo& info) {
            if (TVManager* root = GetRootManager())
                root->GetAnalyticsManager().AddInterstitialRevenue(OnAdRevenuePaidEvent(id, info));
        },
        this);
    LoadInterstitial();
}

void AdsManager::OnInterstitialDisplayed(const std::string&, const Engine::AdInfo&) {
    _interstitialVisible = true;
    FreezeTime();
    if (TVManager* root = GetRootManager()) {
        root->GetAnalyticsManager().InterstitialShow();
        root->GetDataManager().IncrementInterstitialsNb();
    }
}

void AdsManager::OnInterstitialHidden(const std::string&, const Engine::AdInfo&) {
    // Clears the flag before RestoreTime, which does nothing while it is set. The old value tells
    // a real close from a repeated report: with no flag and no waiting action there is nothing
    // left to finish.
    bool wasVisible = std::exchange(_interstitialVisible, false);
    RestoreTime();
    if (!wasVisible && !_aInterstitial) return;  // a repeated report
    LoadInterstitial();
    SetImageShown(_iInterstitial, false);
    // The cool-down counts from the close, and is set before the action runs so that a request
    // made inside it already meets the new wait.
    _delayInterstitial = GetInterstitialDelay();
    // Taken out before the call, so an action that requests another interstitial does not have its
    // new callback erased.
    if (auto action = std::exchange(_aInterstitial, nullptr)) action();
}

void AdsManager::LoadInterstitial() {
    GetSdk().LoadInterstitial(GetInterstitialKey());
}

float AdsManager::GetInterstitialDelay() const {
    // Any override from 0 up wins over the configuration: 0 removes the cool-down, while the
    // default of -1 leaves the configured interval in force.
    if (delayInterstitialOverride >= 0) return delayInterstitialOverride;
    TVConfig* config = TVConfig::GetInstance();
    return config ? config->InterstitialInterval : 0;
}

// Forcing skips only the cool-down; the format must still be started, loaded and past the run's
// first request.
bool AdsManager::IsInterstitial(bool force) const {
    return _canDisplayInterstitial && _isEnableInterstitial && (_delayInterstitial <= 0 || force) &&
           GetSdk().IsInterstitialReady(GetInterstitialKey());
}

bool AdsManager::ShowInterstitial(std::function<void()> action, float delai, bool force) {
    if (!IsInterstitial(force)) {
        // Any refused request lifts the first-request block. The first call of a run therefore
        // runs its action and returns false; the second can show if the cool-down is over and an
        // advertisement is loaded.
        _canDisplayInterstitial = true;
        if (action) action();
        return false;
    }
    // With -1 the overlay stays hidden and the show is immediate; with 0 it is switched on and the
    // show is still immediate; with 2 it is up for two seconds before the show.
    SetImageShown(_iInterstitial, delai >= 0);
    _aInterstitial = std::move(action);
    if (delai <= 0)
        _ShowInterstitial();
    else
        static_cast<void>(ShowInterstitialAfter(delai));
    return true;
}

Engine::Task<> AdsManager::ShowInterstitialAfter(float seconds) {
    co_await Engine::Delay(seconds);
    _ShowInterstitial();
}

void AdsManager::_ShowInterstitial() {
    GetSdk().ShowInterstitial(GetInterstitialKey());
}

// Rewarded

void AdsManager::InitializeRewarded() {
    _isEnableRewarded = true;
    Engine::IAdMediation& sdk = GetSdk();
    Engine::AdFormatEvents& events = sdk.Rewarded;
    // Only notes the reward; the caller hears of it when the hidden event passes this flag to the
    // callback.
    sdk.OnRewardReceived.Subscribe([this](const std::string&, const Engine::AdInfo&) { _finishRewarded = true; }, this);
    events.OnDisplayed.Subscribe(
        [this](const std::string& id, const Engine::AdInfo& info) { OnRewardedDisplayed(id, info); }, this);
    events.OnClicked.Subscribe(
        [](const std::string&, const Engine::AdInfo&) {
            if (TVManager* root = GetRootManager()) root->GetAnalyticsManager().RewardedClick();
        },
        this);
    events.OnHidden.Subscribe([this](const std::string& id, const Engine::AdInfo& info) { OnRewardedHidden(id, info); },
                              this);
    events.OnLoadFailed.Subscribe(
        [this](const std::string&, const std::string&) { static_cast<void>(RetryLoad(true)); }, this);
    events.OnDisplayFailed.Subscribe(
        [this](const std::string&, const std::string&) {
            // No answer comes for a request that could not show; its callback is dropped, never called later.
            _aRewarded = nullptr;
            LoadRewardedAd();
        },
        this);
    events.OnRevenuePaid.Subscribe(
        [this](const std::string& id, const Engine::AdInfo& info) {
            if (TVManager* root = GetRootManager())
                root->GetAnalyticsManager().AddRewardedRevenue(OnAdRevenuePaidEvent(id, info));
        },
        this);
    LoadRewardedAd();
}

void AdsManager::OnRewardedDisplayed(const std::string&, const Engine::AdInfo&) {
    _rewardedVisible = true;
    FreezeTime();
    if (TVManager* root = GetRootManager()) {
        root->GetAnalyticsManager().RewardedShow();
        root->GetDataManager().IncrementRewardedsNb();
    }
}

void AdsManager::OnRewardedHidden(const std::string&, const Engine::AdInfo&) {
    bool wasVisible = std::exchange(_rewardedVisible, false);
    RestoreTime();
    // Loads the next one only after a real close, so a repeated report starts no second load.
    if (wasVisible) LoadRewardedAd();
    // At most once: a repeated report finds no callback.
    if (auto callback = std::exchange(_aRewarded, nullptr)) callback(_finishRewarded);
}

void AdsManager::LoadRewardedAd() {
    GetSdk().LoadRewarded(GetRewardedKey());
}

bool AdsManager::IsRewardBasedVideo() const {
    return _isEnableRewarded && GetSdk().IsRewardedReady(GetRewardedKey());
}

bool AdsManager::ShowRewarded(std::function<void(bool)> callback) {
    _aRewarded = std::move(callback);
    // The callback is taken out and told false before returning, so a refused request leaves
    // nothing behind for a later hidden event.
    if (!IsRewardBasedVideo()) {
        if (auto pending = std::exchange(_aRewarded, nullptr)) pending(false);
        return false;
    }
    // Forgets the reward of the previous advertisement; otherwise closing this one early would
    // still report it as earned.
    _finishRewarded = false;
    GetSdk().ShowRewarded(GetRewardedKey());
    return true;
}

// Privacy

void AdsManager::DisplayGDPR() {
    if (!_hasDataPrivacy) {
        if (TVConfig* config = TVConfig::GetInstance()) Engine::Sdk::Get().OpenWebPage(config->PrivacyPolicyUrl);
        return;
    }
    // The banner is taken down while the consent screen is up, and brought back only if it was
    // showing before.
    bool bannerWasShown = !_bannerHide;
    if (bannerWasShown) HideBanner(true);
    GetRootManager()->GetGdprManager().Show([this, bannerWasShown] {
        ApplyConsent();
        if (bannerWasShown) {
            HideBanner(true);
            HideBanner(false);
        }
    });
}

// Every frame

void AdsManager::OnFrame() {
    Engine::Time& time = GetTime();
    if (Engine::SceneObject* loader = _iLoader.TryGet()) {
        Engine::Transform& transform = loader->GetTransform();
        glm::vec3 angles = transform.GetLocalEulerAngles();
        // Uses scaled time, so the loader stops turning while an advertisement freezes the game; a
        // 0.1 s frame turns it by -27 degrees.
        angles.z += LoaderDegreesPerSecond * time.GetDeltaTime();
        transform.SetLocalEulerAngles(angles);
    }
    // Unscaled time keeps the cool-down running even at time scale 0. The last step may take it
    // below 0, which is why the check accepts anything up to 0.
    if (_delayInterstitial > 0) _delayInterstitial -= time.GetUnscaledDeltaTime();
}

// Configuration

const std::string& AdsManager::GetInterstitialKey() const {
    TVConfig* config = TVConfig::GetInstance();
    return config ? config->AndroidInterstitial : NoKey;
}
const std::string& AdsManager::GetRewardedKey() const {
    TVConfig* config = TVConfig::GetInstance();
    return config ? config->AndroidRewarded : NoKey;
}
const std::string& AdsManager::GetBannerKey() const {
    TVConfig* config = TVConfig::GetInstance();
    return config ? config->AndroidBanner : NoKey;
}
const std::string& AdsManager::GetSecondNetworkAppId() const {
    TVConfig* config = TVConfig::GetInstance();
    return config ? config->AndroidSecondAppId : NoKey;
}
const std::string& AdsManager::GetSecondNetworkRewardedKey() const {
    TVConfig* config = TVConfig::GetInstance();
    return config ? config->AndroidSecondRewarded : NoKey;
}
const std::string& AdsManager::GetSecondNetworkInterstitialKey() const {
    TVConfig* config = TVConfig::GetInstance();
    return config ? config->AndroidSecondInterstitial : NoKey;
}
const std::string& AdsManager::GetSecondNetworkBannerKey() const {
    TVConfig* config = TVConfig::GetInstance();
    return config ? config->AndroidSecondBanner : NoKey;
}

}  // namespace Tarvell::Bramblet
