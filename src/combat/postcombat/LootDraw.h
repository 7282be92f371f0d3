#pragma once

#include "data/enums/GridKinds.h"

// How many banknotes or Pills a conquered enemy leaves, drawn afresh for each kill and growing with the level's
// 1-based number L: banknotes are a float drawn from 0.3 L to 0.6 L (a small drop) or from 0.5 L to L (a large one),
// rounded to the nearest whole number with halves to the even one and never below 1; Pills are a whole number from
// 3 L to 5 L (small) or 5 L to 10 L (large), both ends included. Coins and chests are not counted here.
namespace Engine {
class Random;
}  // namespace Engine

namespace Gameplay {

class LootDraw {
public:
    LootDraw() = delete;

    // `ArgumentOutOfRangeError` for a kind that is not counted in whole banknotes or Pills.
    [[nodiscard]] static int DrawIntCount(RewardForKillType type, int level, Engine::Random& random);
    // A banknote draw as a whole number: halves go to the even neighbour, and a drop is at least 1.
    [[nodiscard]] static int RoundBanknotes(float draw);
};

}  // namespace Gameplay
