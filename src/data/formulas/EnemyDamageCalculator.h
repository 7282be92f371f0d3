#pragma once

#include "engine/di/Inject.h"

// How fast the enemies attacking a unit wear it down: the share of its health removed per second. A lone attacker
// takes 2.2 times as long over a unit as the unit takes over an enemy of its own tier, whatever the attacker's tier;
// a second, third and fourth attacker each cut that time by a quarter of the lone time, and more change nothing.
// A count of 0 or below is taken as one attacker. Single precision throughout.
namespace Gameplay {

class UnitDamageCalculator;

class EnemyDamageCalculator final {
public:
    static constexpr float ENEMY_SLOWNESS = 2.2f;
    static constexpr float ATTACKER_SHARE = 0.25f;  // of the lone time, saved by each further attacker
    static constexpr float MOST_SAVED = 0.75f;

    [[nodiscard]] float GetDamageValue(int unitTier, int enemyCount) const;

private:
    Engine::Inject<UnitDamageCalculator> _unitDamageCalculator;
};

}  // namespace Gameplay
