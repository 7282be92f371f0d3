/*
 * Answers a factory's divisor from a list indexed from 0. With three entries the numbers 0 to 2
 * are valid, and an empty list raises for every number.
 */
#include "data/settings/RewardForKillSettings.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Gameplay {

float RewardForKillSettings::GetMinesMultiplier(int numberOnLevel) const {
    if (numberOnLevel < 0 || static_cast<size_t>(numberOnLevel) >= minesMultipliers.size())
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("RewardForKillSettings: no divisor for the factory number {} (there are {})", numberOnLevel,
                        minesMultipliers.size()));
    return minesMultipliers[static_cast<size_t>(numberOnLevel)];
}

}  // namespace Gameplay
