#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/bramblet/BaseManager.h"

// The publisher layer's own values, kept in the game's preferences under keys of its own ("TV_DATA_" and a name):
// the player's consent to advertising and to analytics (both given until the player says otherwise), how many
// interstitials and rewarded advertisements were watched, the levels played and won, and extra revenue by source.
// Watching the 1st, 5th, 10th, 25th, ... advertisement of a kind is a milestone, counted in the analytics session
// as, for instance, "10_rewardeds_watched".
namespace Engine {
template <class T>
class Fields;
}

namespace Tarvell::Bramblet {

class TVDataManager final : public BaseManager {
public:
    static void DescribeFields(Engine::Fields<TVDataManager>&) {}

    [[nodiscard]] bool GetGdprAds() const;
    [[nodiscard]] bool GetGdprAnalytics() const;
    void SetGdprAds(bool consent);
    void SetGdprAnalytics(bool consent);

    void IncrementInterstitialsNb();
    void IncrementRewardedsNb();
    [[nodiscard]] int GetInterstitialsNb() const;
    [[nodiscard]] int GetRewardedsNb() const;

    void IncrementLevelPlayed(bool win);
    [[nodiscard]] int GetLevelsPlayed() const;
    [[nodiscard]] int GetLevelsWon() const;

    // Stored as JSON text; text that cannot be read gives the empty default.
    [[nodiscard]] std::map<std::string, double> GetExtraRevenue() const;

    [[nodiscard]] static bool IsMilestone(int count);

private:
    void Increment(std::string_view key, std::string_view milestoneSuffix);
};

}  // namespace Tarvell::Bramblet
