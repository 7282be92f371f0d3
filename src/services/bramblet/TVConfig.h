#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/StaticSettingsAsset.h"

// The publisher layer's configuration, content/Settings/TVConfig.json: the advertisement network's account key and
// ad-unit ids (an empty id leaves its format unused), the interstitial's cool-down, whether the banner shows by itself,
// the privacy-policy page, the verbose log categories and the A/B samples. The account key is a credential: it is
// read from here, handed to the network and never written anywhere else.
namespace Engine {
template <class T>
class Fields;
}

namespace Tarvell::Bramblet {

// Flags of `TVConfig::activeLogs`.
enum TVLogCategories : int { BRResourceLoad = 1, BRRequests = 2, AdMediation = 4 };

class TVConfig final : public Brennic::StaticSettingsAsset<TVConfig> {
public:
    static constexpr std::string_view VERSION = "1.32.2";

    static void DescribeFields(Engine::Fields<TVConfig>& fields);

    // Writes "[Bramblet][CONFIG]" and the message as an engine warning.
    static void LogWarning(std::string_view message);

    // The device's unique identifier.
    [[nodiscard]] static const std::string& GetDeviceKey();
    [[nodiscard]] bool HasLogCategory(TVLogCategories category) const { return (activeLogs & category) != 0; }

    std::string SdkKey;
    std::string PrivacyPolicyUrl;
    std::string BundleId;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    std::string AndroidBanner;
    // A second advertisement network's ids: read by nobody, kept for the configuration's completeness.
    std::string AndroidSecondAppId;
    std::string AndroidSecondRewarded;
    std::string AndroidSecondInterstitial;
    std::string AndroidSecondBanner;
    float InterstitialInterval = 60;
    bool BannerDisplayOnInit = false;
    int activeLogs = 0;
    // The samples of the running A/B test; empty when none runs.
    std::vector<std::string> ABSamples;
    std::string ABForcedSample;
};

}  // namespace Tarvell::Bramblet
