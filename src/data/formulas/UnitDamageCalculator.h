#pragma once

#include <map>

#include "data/enums/GridKinds.h"

// How fast a unit conquers a target: the share of the target's health (which runs from 1 to 0) it removes per second.
// A tier-1 unit takes 7 seconds over a tier-1 enemy; each enemy tier makes that e^1.23 times longer and each unit
// tier halves it. Containers and buildings take twice as long as plain enemies.
//   - Everything is single precision, as the combat computes it. Tier 1 against tier 1 is fixed at 1/7 and is never
//     recomputed, though the curve itself would give 0.1 there.
//   - Each (enemy tier, unit tier) pair is computed once and kept for the life of the service: combat asks the same
//     pairs every frame.
//   - A unit tier below 1 has no value and raises `MissingKeyError`; an `EnemyType` outside its three members raises
//     `ArgumentOutOfRangeError` naming "enemyType".
namespace Gameplay {

class UnitDamageCalculator final {
public:
    static constexpr float BUILDING_MULTIPLIER = 2.0f;

    UnitDamageCalculator();

    [[nodiscard]] float GetDamageValue(int unitTier, int enemyTier, EnemyType enemyType);

private:
    static constexpr float FIRST_TIER_DAMAGE = 1.0f / 7.0f;
    static constexpr float ENEMY_TIER_GROWTH = 1.23f;  // exponent per enemy tier
    static constexpr float DAMAGE_SCALE = 10.0f;

    [[nodiscard]] float GetSimpleDamage(int unitTier, int enemyTier);
    [[nodiscard]] std::map<int, float>& GetEnemyRow(int enemyTier);

    std::map<int, std::map<int, float>> _table;  // enemy tier -> unit tier -> damage per second
};

}  // namespace Gameplay
