#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// The divisors of the kill reward (Settings/RewardForKillSettings): per factory number on the level, the divisor of
// that factory's income.
namespace Gameplay {

class RewardForKillSettings : public Brennic::StaticSettingsAsset<RewardForKillSettings> {
public:
    // `minesMultipliers[numberOnLevel]`; `ArgumentOutOfRangeError` outside the list.
    [[nodiscard]] float GetMinesMultiplier(int numberOnLevel) const;

    std::vector<float> minesMultipliers;

    static void DescribeFields(Engine::Fields<RewardForKillSettings>& fields) {
        fields.Add("MinesMultipliers", &RewardForKillSettings::minesMultipliers);
    }
};

}  // namespace Gameplay
