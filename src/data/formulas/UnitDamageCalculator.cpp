#include "data/formulas/UnitDamageCalculator.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Gameplay {

UnitDamageCalculator::UnitDamageCalculator() {
    _table[1][1] = FIRST_TIER_DAMAGE;
}

float UnitDamageCalculator::GetDamageValue(int unitTier, int enemyTier, EnemyType enemyType) {
    float damage = GetSimpleDamage(unitTier, enemyTier);
    switch (enemyType) {
        case EnemyType::Simple: return damage;
        case EnemyType::Container:
        case EnemyType::Building: return damage / BUILDING_MULTIPLIER;
    }
    throw Engine::ArgumentOutOfRangeError(fmt::format(
        "UnitDamageCalculator: enemyType {} is not Simple, Container or Building", static_cast<int32_t>(enemyType)));
}

float UnitDamageCalculator::GetSimpleDamage(int unitTier, int enemyTier) {
    std::map<int, float>& row = GetEnemyRow(enemyTier);
    if (auto known = row.find(unitTier); known != row.end()) return known->second;
    if (unitTier < 1)
        throw Engine::MissingKeyError(
            fmt::format("UnitDamageCalculator: a unit of tier {} has no damage (tiers start at 1)", unitTier));
    // Every unit tier doubles the one below. Doubling a float is exact until it overflows, so scaling the tier-1 value
    // by 2^(u - 1) gives the same bits as doubling step by step, without filling every tier in between.
    float damage = std::ldexp(row.at(1), unitTier - 1);
    row.emplace(unitTier, damage);
    return damage;
}

std::map<int, float>& UnitDamageCalculator::GetEnemyRow(int enemyTier) {
    auto [row, added] = _table.try_emplace(enemyTier);
    if (added) {
        // The tier above 1 is counted in 64 bits so that no enemy tier overflows the subtraction.
        float exponent = static_cast<float>(static_cast<int64_t>(enemyTier) - 1) * ENEMY_TIER_GROWTH;
        row->second[1] = 1.0f / (std::exp(exponent) * DAMAGE_SCALE);
    }
    return row->second;
}

}  // namespace Gameplay
