#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

// The advertisement network the game reaches: one account, one banner, interstitials and rewarded advertisements,
// each addressed by its ad-unit id. Requests return at once; every answer arrives later as one of the events below,
// raised on the main thread at the start of a frame, never inside the request. A full-screen advertisement reports
// `OnDisplayed` when it covers the game and `OnHidden` when it has gone; a rewarded one reports `OnRewardReceived`
// before its `OnHidden` when the player watched it through. A network may answer twice or not at all: whoever
// listens must stand both.
//
// The account key is a credential: an implementation keeps it to itself and never writes it to the log.
namespace Engine {

// What the network tells about an advertisement it showed or paid for.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;
};

// What the network reports once it has started.
struct AdMediationConfiguration {
    enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    std::string countryCode;
};

enum class BannerPosition { BottomCenter, TopCenter };

// The events of one advertisement format; the first argument is always the ad-unit id.
struct AdFormatEvents {
    Event<const std::string&, const AdInfo&> OnLoaded;
    Event<const std::string&, const std::string&> OnLoadFailed;  // the reason
    Event<const std::string&, const AdInfo&> OnDisplayed;
    Event<const std::string&, const std::string&> OnDisplayFailed;  // the reason
    Event<const std::string&, const AdInfo&> OnClicked;
    Event<const std::string&, const AdInfo&> OnHidden;
    Event<const std::string&, const AdInfo&> OnRevenuePaid;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Set-up, before `Initialize`.
    virtual void SetAccountKey(std::string_view key) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    // Starts the network; `OnInitialized` follows.
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;

    // The banner
    virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
    virtual void SetBannerPlacement(std::string_view adUnitId, std::string_view placement) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;

    // Full-screen formats
    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    [[nodiscard]] virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
    virtual void ShowInterstitial(std::string_view adUnitId) = 0;
    virtual void LoadRewarded(std::string_view adUnitId) = 0;
    [[nodiscard]] virtual bool IsRewardedReady(std::string_view adUnitId) const = 0;
    virtual void ShowRewarded(std::string_view adUnitId) = 0;

    // The network's own screen of what it knows, for the developer.
    virtual void ShowMediationDebugger() = 0;

    Event<const AdMediationConfiguration&> OnInitialized;
    AdFormatEvents Banner;
    AdFormatEvents Interstitial;
    AdFormatEvents Rewarded;
    Event<const std::string&, const AdInfo&> OnRewardReceived;
};

}  // namespace Engine
