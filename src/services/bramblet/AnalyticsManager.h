#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/bramblet/BaseManager.h"

// The analytics session keeper. Everything it learns (event counters, started and finished games, the revenue of
// every advertisement) goes into the current session's record, which is kept on this machine only, in
// `analytics.json` in the data folder: the last `MaxSessions` sessions, each with at most `MaxRecords` games and
// revenue records of each kind, the oldest dropped first. The file is written a few seconds after a change, on pause
// and on quit, and only while the player consents to analytics. A file that cannot be read is set aside as
// `analytics.json.corrupt` and the record starts afresh.
namespace Engine {
template <class T>
class Fields;
}

namespace Tarvell::Bramblet {

// The revenue of one advertisement, as the network reported it.
struct AnalyticsAdData {
    double revenue = 0;
    std::string country_code;
    std::string network_name;
    std::string ad_unit_id;
    std::string network_placement;
    std::string placement;
    std::string creative_id;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AnalyticsAdData, revenue, country_code, network_name, ad_unit_id,
                                                network_placement, placement, creative_id)
};
struct AnalyticsGameData {
    int level = 0;
    double started = 0;  // game seconds since the session began
    bool finished = false;
    double finishedAt = 0;
    bool won = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AnalyticsGameData, level, started, finished, finishedAt, won)
};
struct AnalyticsSessionData {
    std::string key;
    std::string bundleID;
    std::string mmp;
    std::string mediation;
    std::string installerName;
    std::string attributionId;
    double startTime = 0;  // game time at the session's start
    double startUnixSeconds = 0;
    std::map<std::string, int> events;
    std::vector<AnalyticsGameData> games;
    std::vector<AnalyticsAdData> ads_interstitial;
    std::vector<AnalyticsAdData> ads_rewarded;
    std::vector<AnalyticsAdData> ads_banner;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AnalyticsSessionData, key, bundleID, mmp, mediation, installerName,
                                                attributionId, startTime, startUnixSeconds, events, games,
                                                ads_interstitial, ads_rewarded, ads_banner)
};

class AnalyticsManager final : public BaseManager {
public:
    static constexpr size_t MaxSessions = 10;
    static constexpr size_t MaxRecords = 100;
    static constexpr double WriteDelaySeconds = 3;
    static constexpr std::string_view FileName = "analytics.json";

    using AdData = AnalyticsAdData;
    using GameData = AnalyticsGameData;
    using SessionData = AnalyticsSessionData;

    static void DescribeFields(Engine::Fields<AnalyticsManager>&) {}

    [[nodiscard]] SessionData& GetSession();

    void InterstitialShow() { Count("interstitial_show"); }
    void InterstitialClick() { Count("interstitial_click"); }
    void RewardedShow() { Count("rewarded_show"); }
    void RewardedClick() { Count("rewarded_click"); }
    void BannerShow() { Count("banner_show"); }
    void BannerClick() { Count("banner_click"); }
    // Adds one to the session's counter of that name.
    void Count(std::string_view event);

    void GameStarted(int level);
    void GameFinished(bool won);
    void AddInterstitialRevenue(AdData data);
    void AddRewardedRevenue(AdData data);
    void AddBannerRevenue(AdData data);

    // Writes the record now, when there is anything new and the player consents.
    void Flush();
    // The sessions kept before this one, oldest first.
    [[nodiscard]] const std::vector<SessionData>& GetPastSessions();

protected:
    void OnFrame() override;
    void OnPaused(bool paused) override;
    void OnQuit() override;

private:
    template <class T>
    void Append(std::vector<T>& list, T item);
    void MarkChanged();
    void ReadPast();
    [[nodiscard]] bool HasConsent() const;

    std::optional<SessionData> _session;
    std::optional<std::vector<SessionData>> _past;
    bool _changed = false;
    double _changedAt = 0;
};

}  // namespace Tarvell::Bramblet
