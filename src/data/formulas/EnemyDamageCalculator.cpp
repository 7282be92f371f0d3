/*
 * Derives the enemies' wear on a unit from that unit's own damage against a simple enemy of equal
 * tier.
 */
#include "data/formulas/EnemyDamageCalculator.h"

#include <algorithm>
#include <cstdint>

#include "data/formulas/UnitDamageCalculator.h"

namespace Gameplay {

float EnemyDamageCalculator::GetDamageValue(int unitTier, int enemyCount) const {
    float unitDamage = _unitDamageCalculator->GetDamageValue(unitTier, unitTier, EnemyType::Simple);
    float extraAttackers = static_cast<float>(static_cast<int64_t>(enemyCount) - 1) * ATTACKER_SHARE;
    // Three enemies give 2 * 0.25 = 0.5 saved, so half the lone time and twice the rate; five
    // would save 1.0, but the cap of 0.75 keeps the divisor above zero.
    float timeShare = extraAttackers < 0.0f ? 1.0f : 1.0f - std::min(extraAttackers, MOST_SAVED);
    return 1.0f / (timeShare * (1.0f / unitDamage * ENEMY_SLOWNESS));
}

}  // namespace Gameplay
