/*
 * Checks how LootDraw rounds a fractional draw to whole banknotes and how it draws a whole count
 * for a reward kind on a level. Rounding is pinned by a table of exact results; drawing is random,
 * so it is repeated for each kind and level, with every count held to a range and both ends of
 * that range required to turn up. Soft currency, chests and an unlisted value must throw instead.
 */
#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "combat/postcombat/LootDraw.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace Gameplay {
namespace {

constexpr int Draws = 2000;

TEST(LootDrawTests, BanknoteDrawsRoundHalvesToTheEvenNeighbourAndNeverFallBelowOne) {
    struct Case {
        float draw;
        int banknotes;
    };
    // A plain round half to even would turn 0.5 into 0, so the floor of one is a separate step.
    // NaN also gives one, and 1e12, far past what an int holds, gives the largest int.
    for (const Case& c :
         {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.4999f, 2}, Case{2.5001f, 3}, Case{1.5f, 2}, Case{0.5f, 1}, Case{0.3f, 1},
          Case{0.0f, 1}, Case{-4.0f, 1}, Case{std::numeric_limits<float>::quiet_NaN(), 1},
          Case{1e12f, std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(LootDraw::RoundBanknotes(c.draw), c.banknotes);
    }
}

TEST(LootDrawTests, EachKindIsDrawnFromItsRangeForTheLevelWithBothEndsReached) {
    struct Case {
        RewardForKillType type;
        int level;
        int least;
        int most;
    };
    // On the first level a small banknote draw lies between 0.3 and 0.6, so it is always the one banknote.
    const Case cases[] = {
        {RewardForKillType::SmallHardCurrency, 1, 1, 1},    {RewardForKillType::LargeHardCurrency, 1, 1, 1},
        {RewardForKillType::SmallHardCurrency, 10, 3, 6},   {RewardForKillType::LargeHardCurrency, 4, 2, 4},
        {RewardForKillType::SmallUpgradeCurrency, 1, 3, 5}, {RewardForKillType::LargeUpgradeCurrency, 5, 25, 50}};
    // The fixed seed makes a failure repeatable. The cases share the generator, so adding or
    // reordering cases changes the numbers the later ones draw.
    Engine::Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " on level " << c.level);
        std::set<int> seen;
        for (int draw = 0; draw < Draws; ++draw) {
            int count = LootDraw::DrawIntCount(c.type, c.level, random);
            ASSERT_GE(count, c.least);
            ASSERT_LE(count, c.most);
            seen.insert(count);
        }
        EXPECT_TRUE(seen.contains(c.least));
        EXPECT_TRUE(seen.contains(c.most));
    }
}

TEST(LootDrawTests, CoinsChestsAndUnknownKindsAreNotDrawnInWholeNumbers) {
    Engine::Random random;
    for (auto type : {RewardForKillType::SoftCurrency, RewardForKillType::Chest, static_cast<RewardForKillType>(7)}) {
        EXPECT_THROW((void)LootDraw::DrawIntCount(type, 1, random), Engine::ArgumentOutOfRangeError)
            << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace Gameplay
