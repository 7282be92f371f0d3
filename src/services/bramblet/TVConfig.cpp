/*
 * Ties the configuration's fields to the names used in its data, and passes warnings and the
 * device identifier through to the engine.
 */
#include "services/bramblet/TVConfig.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"

namespace Tarvell::Bramblet {

// The quoted names are the ones the settings data uses, so a name changed here has to be changed
// there as well. Their case varies: `activeLogs` starts small, the others do not.
void TVConfig::DescribeFields(Engine::Fields<TVConfig>& fields) {
    fields.Add("SdkKey", &TVConfig::SdkKey);
    fields.Add("PrivacyPolicyUrl", &TVConfig::PrivacyPolicyUrl);
    fields.Add("BundleId", &TVConfig::BundleId);
    fields.Add("AndroidInterstitial", &TVConfig::AndroidInterstitial);
    fields.Add("AndroidRewarded", &TVConfig::AndroidRewarded);
    fields.Add("AndroidBanner", &TVConfig::AndroidBanner);
    fields.Add("AndroidSecondAppId", &TVConfig::AndroidSecondAppId);
    fields.Add("AndroidSecondRewarded", &TVConfig::AndroidSecondRewarded);
    fields.Add("AndroidSecondInterstitial", &TVConfig::AndroidSecondInterstitial);
    fields.Add("AndroidSecondBanner", &TVConfig::AndroidSecondBanner);
    fields.Add("InterstitialInterval", &TVConfig::InterstitialInterval);
    fields.Add("BannerDisplayOnInit", &TVConfig::BannerDisplayOnInit);
    fields.Add("activeLogs", &TVConfig::activeLogs);
    fields.Add("ABSamples", &TVConfig::ABSamples);
    fields.Add("ABForcedSample", &TVConfig::ABForcedSample);
}

void TVConfig::LogWarning(std::string_view message) {
    // No space is put after the prefix: "[AB] none" comes out as "[Bramblet][CONFIG][AB] none",
    // and a plain message has to bring its own space.
    Engine::Log::Warning("[Bramblet][CONFIG]{}", message);
}

const std::string& TVConfig::GetDeviceKey() {
    return Engine::Sdk::Get().GetDeviceId();
}

}  // namespace Tarvell::Bramblet
