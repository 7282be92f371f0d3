/*
 * Pins the numbers behind several enums, so that an edit which shifts a value or renames a hashed
 * member fails here.
 */
#include <gtest/gtest.h>

#include "data/enums/CardType.h"
#include "data/enums/GridKinds.h"
#include "data/enums/VfxType.h"
#include "framework/enums/NameHash.h"

namespace Gameplay {
namespace {

TEST(GameKindsTests, StoredNumbersKeepTheirGaps) {
    EXPECT_EQ(static_cast<int>(UnitType::MeleeWithSplash), 5);
    // ShippedContentTests looks for this same 11 in the level files' RewardType, so the two must
    // agree.
    EXPECT_EQ(static_cast<int>(RewardForKillType::Chest), 11);
    EXPECT_EQ(static_cast<int>(SpawnerContentType::None), 100);
    SpawnerContentType parsed{};
    ASSERT_TRUE(Engine::TryParseEnum("UnitSpecial", parsed));
    EXPECT_EQ(parsed, SpawnerContentType::UnitSpecial);
}

TEST(GameKindsTests, CardsAndEffectsAreValuedByTheirNamesAndHaveNoNone) {
    EXPECT_EQ(static_cast<int32_t>(CardType::PowerPlant), Brennic::NameHash("PowerPlant"));
    EXPECT_EQ(static_cast<int32_t>(VfxType::UnitsMerge), Brennic::NameHash("UnitsMerge"));
    // Adding or removing a member means changing these counts as well.
    EXPECT_EQ(std::size(Engine::EnumNames<CardType>::members), 16u);
    EXPECT_EQ(std::size(Engine::EnumNames<VfxType>::members), 8u);
    CardType none{};
    EXPECT_FALSE(Engine::TryParseEnum("None", none));
}

}  // namespace
}  // namespace Gameplay
