#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "framework/rewards/RewardStruct.h"

// A set of rewards that designers fill in where a reward is described (a chest, an offer); it is a field of the
// content that holds it, not a settings file of its own.
namespace Brennic {

struct RewardConfiguration {
    std::vector<RewardStruct> rewardStructures;

    static void DescribeFields(Engine::Fields<RewardConfiguration>& fields) {
        fields.Add("rewardStructures", &RewardConfiguration::rewardStructures);
    }
};

}  // namespace Brennic
