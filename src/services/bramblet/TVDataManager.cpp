/*
 * Reads and writes the preferences directly on each call, so no copy here can go stale. The two
 * advertisement counters share `Increment`, which also reports milestones to the analytics
 * manager; consent and level counts touch the preferences alone.
 */
#include "services/bramblet/TVDataManager.h"

#include <array>
#include <string>

#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"
#include "services/bramblet/AnalyticsManager.h"
#include "services/bramblet/ObjectJson.h"
#include "services/bramblet/TVManager.h"

namespace Tarvell::Bramblet {

namespace {
constexpr std::string_view GdprAdsKey = "GDPR_ADS";
constexpr std::string_view GdprAnalyticsKey = "GDPR_ANALYTICS";
constexpr std::string_view InterstitialsKey = "INTERSTITIALS_NB";
constexpr std::string_view RewardedsKey = "REWARDEDS_NB";
constexpr std::string_view LevelsPlayedKey = "LEVELS_PLAYED";
constexpr std::string_view LevelsWonKey = "LEVELS_WON";
constexpr std::string_view ExtraRevenueKey = "EXTRA_REVENUE";
constexpr std::string_view DefaultExtraRevenue = "{}";
// Totals that are reported when hit exactly. The counters rise by one, so none is jumped over, and
// beyond 1000 nothing more is reported.
constexpr std::array Milestones = {1, 5, 10, 25, 50, 100, 250, 500, 1000};

std::string Key(std::string_view name) {
    // "GDPR_ADS" becomes "TV_DATA_GDPR_ADS". Changing the prefix or a name would leave stored
    // values behind under the old key, and a player's refusal would then read as the default,
    // consent.
    return "TV_DATA_" + std::string(name);
}
Engine::Preferences& Preferences() {
    return Engine::Application::Get().GetPreferences();
}
}  // namespace

bool TVDataManager::GetGdprAds() const {
    // Any stored number except 0 reads as consent.
    return Preferences().GetInt(Key(GdprAdsKey), 1) != 0;
}
bool TVDataManager::GetGdprAnalytics() const {
    return Preferences().GetInt(Key(GdprAnalyticsKey), 1) != 0;
}
void TVDataManager::SetGdprAds(bool consent) {
    Preferences().SetInt(Key(GdprAdsKey), consent ? 1 : 0);
}
void TVDataManager::SetGdprAnalytics(bool consent) {
    Preferences().SetInt(Key(GdprAnalyticsKey), consent ? 1 : 0);
}

int TVDataManager::GetInterstitialsNb() const {
    return Preferences().GetInt(Key(InterstitialsKey));
}
int TVDataManager::GetRewardedsNb() const {
    return Preferences().GetInt(Key(RewardedsKey));
}
int TVDataManager::GetLevelsPlayed() const {
    return Preferences().GetInt(Key(LevelsPlayedKey));
}
int TVDataManager::GetLevelsWon() const {
    return Preferences().GetInt(Key(LevelsWonKey));
}

void TVDataManager::IncrementInterstitialsNb() {
    Increment(InterstitialsKey, "_interstitials_watched");
}
void TVDataManager::IncrementRewardedsNb() {
    Increment(RewardedsKey, "_rewardeds_watched");
}

void TVDataManager::Increment(std::string_view key, std::string_view milestoneSuffix) {
    int count = Preferences().GetInt(Key(key)) + 1;
    // Stored before the milestone test, so the total is right even when no root manager is there
    // to take the event. Going from 24 to 25 interstitials counts "25_interstitials_watched";
    // going on to 26 counts nothing.
    Preferences().SetInt(Key(key), count);
    if (!IsMilestone(count)) return;
    // Without a root manager the milestone is passed over and not reported later, since the next
    // total no longer matches.
    if (TVManager* root = GetRootManager())
        root->GetAnalyticsManager().Count(std::to_string(count) + std::string(milestoneSuffix));
}

bool TVDataManager::IsMilestone(int count) {
    for (int milestone : Milestones) {
        if (milestone == count) return true;
    }
    return false;
}

// A win adds to both counters, a loss to the played one alone.
void TVDataManager::IncrementLevelPlayed(bool win) {
    Preferences().SetInt(Key(LevelsPlayedKey), GetLevelsPlayed() + 1);
    if (win) Preferences().SetInt(Key(LevelsWonKey), GetLevelsWon() + 1);
}

std::map<std::string, double> TVDataManager::GetExtraRevenue() const {
    std::string text = Preferences().GetString(Key(ExtraRevenueKey), DefaultExtraRevenue);
    // Kept bare, as {"source": amount}; read through the wrapper so that broken text falls back to the default.
    auto parsed = ObjectJson<std::map<std::string, double>>::TryParse("{\"data\":" + text + "}");
    // Covers text that is not JSON, an empty string included, and JSON of the wrong shape: {"x":
    // "a"} parses, but "a" is no number, so the whole map comes back empty.
    if (!parsed) return {};
    return parsed->data;
}

}  // namespace Tarvell::Bramblet
