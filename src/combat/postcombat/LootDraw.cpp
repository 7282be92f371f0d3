#include "combat/postcombat/LootDraw.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace Gameplay {

namespace {

constexpr int MinimumBanknotes = 1;
constexpr float SmallBanknotesFrom = 0.3f;
constexpr float SmallBanknotesTo = 0.6f;
constexpr float LargeBanknotesFrom = 0.5f;
constexpr float LargeBanknotesTo = 1.0f;
constexpr int SmallPillsFrom = 3;
constexpr int SmallPillsTo = 5;
constexpr int LargePillsFrom = 5;
constexpr int LargePillsTo = 10;

int DrawBanknotes(float from, float to, int level, Engine::Random& random) {
    auto scale = static_cast<float>(level);
    return LootDraw::RoundBanknotes(random.Range(from * scale, to * scale));
}

// Both ends included; the generator's integer ranges leave out the upper one.
int DrawPills(int from, int to, int level, Engine::Random& random) {
    return random.Range(from * level, to * level + 1);
}

}  // namespace

int LootDraw::DrawIntCount(RewardForKillType type, int level, Engine::Random& random) {
    switch (type) {
        case RewardForKillType::SmallHardCurrency:
            return DrawBanknotes(SmallBanknotesFrom, SmallBanknotesTo, level, random);
        case RewardForKillType::LargeHardCurrency:
            return DrawBanknotes(LargeBanknotesFrom, LargeBanknotesTo, level, random);
        case RewardForKillType::SmallUpgradeCurrency: return DrawPills(SmallPillsFrom, SmallPillsTo, level, random);
        case RewardForKillType::LargeUpgradeCurrency: return DrawPills(LargePillsFrom, LargePillsTo, level, random);
        default:
            throw Engine::ArgumentOutOfRangeError(
                fmt::format("type: a conquered enemy cannot leave loot of the kind {}", static_cast<int>(type)));
    }
}

int LootDraw::RoundBanknotes(float draw) {
    // The default rounding mode sends halves to the even neighbour.
    float rounded = std::nearbyint(draw);
    // A draw that is not a number counts as the least drop, one beyond an int's range as the most.
    if (!(rounded > static_cast<float>(MinimumBanknotes))) return MinimumBanknotes;
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

}  // namespace Gameplay
