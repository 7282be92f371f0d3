/*
 * Checks the mine balance lookups: incomes, cost multipliers, tier bands with their multipliers,
 * and mining times. Apart from the test of the defaults, the tests parse one shared fixture whose
 * gaps, repeated rows and odd amounts each lead to a different result. Three kinds of failure are
 * kept apart: a missing row or band throws InvalidOperationError, an amount that is not a plain
 * decimal integer throws FormatError, and an index outside the mining times throws
 * ArgumentOutOfRangeError.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/settings/MineBalanceSettings.h"
#include "data/settings/ReadSettings.h"
#include "engine/core/Errors.h"

namespace Gameplay {
namespace {

using Brennic::BigInteger;
using Testing::ReadSettings;

// Water's bands leave a gap at 10..11 and start at 3; the last band's multiplier is beyond 64 bits.
constexpr const char* Bands = R"({
  "DurationOfExtraction": [3.0, 6.5],
  "_incomes": [{"Type": "Water", "Income": "8"}, {"Type": "Water", "Income": "9"},
               {"Type": "Food", "Income": "0x10"}],
  "_costMultipliers": [{"Type": "Water", "CostMultiplier": {"x": 48.0, "y": 0.16}}],
  "_multipliers": [
    {"Type": "Water", "_elementsByTier": [
      {"Tier": {"x": 3, "y": 5}, "MultiplierValue": "0"},
      {"Tier": {"x": 6, "y": 9}, "MultiplierValue": "3"},
      {"Tier": {"x": 12, "y": 19}, "MultiplierValue": "5"},
      {"Tier": {"x": 20, "y": 29}, "MultiplierValue": "100000000000000000000000"}]},
    {"Type": "Water", "_elementsByTier": [{"Tier": {"x": 1, "y": 99}, "MultiplierValue": "7"}]},
    {"Type": "Food", "_elementsByTier": [{"Tier": {"x": 1, "y": 9}, "MultiplierValue": "1.5"}]}
  ]
})";

TEST(MineBalanceSettingsTests, ACreatedAssetHoldsItsDefaults) {
    MineBalanceSettings settings;
    EXPECT_TRUE(settings.durationOfExtraction.empty());
    EXPECT_EQ(settings.maxTier, 320);
    EXPECT_EQ(settings.minUpgradeCurrencyReward, 5);
    EXPECT_EQ(settings.firstBigTier, 10);
    EXPECT_EQ(settings.numberOfTiersToIncreaseReward, 40);
    EXPECT_EQ(settings.sizeOfRewardIncrease, 1);
    // With no rows loaded, a lookup throws for None as well; it does not answer zero.
    EXPECT_THROW((void)settings.GetIncomeValue(SpecialResourceType::None), Engine::InvalidOperationError);
}

TEST(MineBalanceSettingsTests, BandsAreFoundByTheirInclusiveRangeInTheResourcesFirstRow) {
    auto settings = ReadSettings<MineBalanceSettings>(Bands);
    struct Case {
        int tier;
        // Lower end of the band that holds the tier: 9 lies in 6..9, which gives 6.
        int currentBigTier;  // -1: in no band
        // Lower end of the first band that starts above the tier: 10 lies in the gap, yet still
        // gets 12.
        int nextBigTier;     // -1: in the last band
        // Held as text because the last band's value does not fit a 64-bit integer. It stays empty
        // for a tier in no band, where it is not compared.
        std::string multiplier;
    };
    // The tiers sit on the ends of the bands, where an exclusive bound would show: 3, 6 and 20 are
    // lower ends, 5, 9, 19 and 29 upper ones. Water's second row spans 1..99 with the multiplier
    // 7, so tiers 1, 10, 11 and 30 would find a band if that row were searched too.
    const Case cases[] = {{1, -1, 3, ""},
                          {3, 3, 6, "0"},
                          {5, 3, 6, "0"},
                          {6, 6, 12, "3"},
                          {9, 6, 12, "3"},
                          {10, -1, 12, ""},
                          {11, -1, 12, ""},
                          {19, 12, 20, "5"},
                          {20, 20, -1, "100000000000000000000000"},
                          {29, 20, -1, "100000000000000000000000"},
                          {30, -1, -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        if (c.currentBigTier < 0) {
            EXPECT_THROW((void)settings.GetCurrentBigTier(SpecialResourceType::Water, c.tier),
                         Engine::InvalidOperationError);
            EXPECT_THROW((void)settings.GetMultiplierValue(SpecialResourceType::Water, c.tier),
                         Engine::InvalidOperationError);
        } else {
            EXPECT_EQ(settings.GetCurrentBigTier(SpecialResourceType::Water, c.tier), c.currentBigTier);
            EXPECT_EQ(Brennic::ToDecimal(settings.GetMultiplierValue(SpecialResourceType::Water, c.tier)),
                      c.multiplier);
        }
        // Checked apart from the current band, since either can be missing alone: tier 1 has a
        // next band but no current one, tier 20 the reverse, and tier 30 has neither.
        if (c.nextBigTier < 0) {
            EXPECT_THROW((void)settings.GetNextBigTier(SpecialResourceType::Water, c.tier),
                         Engine::InvalidOperationError);
        } else {
            EXPECT_EQ(settings.GetNextBigTier(SpecialResourceType::Water, c.tier), c.nextBigTier);
        }
    }
}

TEST(MineBalanceSettingsTests, TheMultiplierIncreaseTruncatesAndIsZeroFromAZeroMultiplier) {
    auto settings = ReadSettings<MineBalanceSettings>(Bands);
    // The increase is the second tier's multiplier divided by the first tier's, in whole numbers.
    // Tier 4 lies in the band 3..5 with multiplier 0, and that zero divisor is answered with 0
    // instead of an error.
    EXPECT_EQ(settings.GetMultiplierIncrease(SpecialResourceType::Water, 4, 7), 0);   // 3 / 0
    EXPECT_EQ(settings.GetMultiplierIncrease(SpecialResourceType::Water, 7, 13), 1);  // 5 / 3
    // The multiplier of 20..29 divided by 5. The result is beyond 64 bits, so the expected value
    // is built from text.
    EXPECT_EQ(settings.GetMultiplierIncrease(SpecialResourceType::Water, 13, 25),
              BigInteger("20000000000000000000000"));
    EXPECT_EQ(settings.GetMultiplierIncrease(SpecialResourceType::Water, 13, 4), 0);  // 0 / 5
    // Tier 10 is in the gap between bands. The answer of zero is for a zero multiplier and does
    // not cover a missing band.
    EXPECT_THROW((void)settings.GetMultiplierIncrease(SpecialResourceType::Water, 10, 13),
                 Engine::InvalidOperationError);
}

TEST(MineBalanceSettingsTests, ResourceRowsAreStrictTakeTheFirstMatchAndAmountsMustBeDecimal) {
    auto settings = ReadSettings<MineBalanceSettings>(Bands);
    EXPECT_EQ(settings.GetIncomeValue(SpecialResourceType::Water), 8);
    EXPECT_EQ(settings.GetCostMultiplierValues(SpecialResourceType::Water), glm::vec2(48.0f, 0.16f));

    // Food's row exists, but 0x10 is not decimal. The file was already read without complaint
    // above, so the amount is judged when it is asked for.
    EXPECT_THROW((void)settings.GetIncomeValue(SpecialResourceType::Food), Engine::FormatError);
    // Tier 2 is inside Food's band 1..9; what fails is the fraction in 1.5.
    EXPECT_THROW((void)settings.GetMultiplierValue(SpecialResourceType::Food, 2), Engine::FormatError);

    EXPECT_THROW((void)settings.GetIncomeValue(SpecialResourceType::Metal), Engine::InvalidOperationError);
    EXPECT_THROW((void)settings.GetMultiplierValue(SpecialResourceType::Metal, 1), Engine::InvalidOperationError);
    EXPECT_THROW((void)settings.GetNextBigTier(SpecialResourceType::Metal, 1), Engine::InvalidOperationError);
    // Food has an income and a band but no cost row: each table is searched by itself.
    EXPECT_THROW((void)settings.GetCostMultiplierValues(SpecialResourceType::Food), Engine::InvalidOperationError);
}

TEST(MineBalanceSettingsTests, MiningTimesAreIndexedByTheFactoryNumber) {
    auto settings = ReadSettings<MineBalanceSettings>(Bands);
    // The number counts from zero, so 1 picks the second of the two times, and 2 is already one
    // past the end.
    EXPECT_FLOAT_EQ(settings.GetDurationOfExtraction(1), 6.5f);
    EXPECT_THROW((void)settings.GetDurationOfExtraction(2), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW((void)settings.GetDurationOfExtraction(-1), Engine::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Gameplay
