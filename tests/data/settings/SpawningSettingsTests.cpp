/*
 * Checks how a spawner's content kind is drawn from the rows open at a level index. The draws are
 * random, so the tests tally thousands of them and compare shares within a tolerance, or look at
 * which kinds came up at all. The tests that draw keep a TestApplication alive meanwhile; the one
 * that reads timers and icons needs none.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "data/settings/ReadSettings.h"
#include "data/settings/SpawningSettings.h"
#include "engine/core/Errors.h"
#include "support/fixtures/TestApplication.h"

namespace Gameplay {
namespace {

using Testing::ReadSettings;

// Enough for the tolerance of 4 percentage points used below: at a share of 50 % the standard
// deviation over 3000 draws is about 0.9 points, so a fair draw strays that far very rarely.
constexpr int Draws = 3000;

// How often each kind comes up in `Draws` draws at the level index.
std::map<SpawnerContentType, int> Tally(const SpawningSettings& settings, int levelIndex, bool withUnits) {
    // A kind that does not come up gets no entry, so the size of the map is the number of
    // different kinds drawn.
    std::map<SpawnerContentType, int> tally;
    for (int i = 0; i < Draws; ++i)
        ++tally[withUnits ? settings.GetContentType(levelIndex) : settings.GetContentTypeWithoutUnits(levelIndex)];
    return tally;
}

// Both arguments are JSON arrays as text and are pasted into the document as they stand. unitTypes
// lists the kinds that GetContentTypeWithoutUnits leaves out; by default there are none.
SpawningSettings WithRows(const std::string& rows, const std::string& unitTypes = "[]") {
    return ReadSettings<SpawningSettings>(R"({"_unitTypes": )" + unitTypes + R"(, "_spawningContentTypes": )" + rows +
                                          "}");
}

TEST(SpawningSettingsTests, NoneComesOnlyWhenItIsTheOnlyCandidate) {
    ::Testing::TestApplication app;
    using T = SpawnerContentType;
    struct Case {
        std::string rows;
        std::map<T, int> expected;  // kind -> expected share in percent
    };
    // Each row left in the draw weighs the same, so Tool twice beside SoftCurrency once gives two
    // thirds to one third.
    const Case cases[] = {
        {R"([{"Type": "None", "Level": 0}])", {{T::None, 100}}},
        {R"([{"Type": "None", "Level": 0}, {"Type": "Tool", "Level": 0}])", {{T::Tool, 100}}},
        {R"([{"Type": "Tool", "Level": 0}, {"Type": "None", "Level": 0}])", {{T::Tool, 100}}},
        // Only the first None goes; the second stays a candidate.
        {R"([{"Type": "None", "Level": 0}, {"Type": "None", "Level": 0}, {"Type": "Tool", "Level": 0}])",
         {{T::None, 50}, {T::Tool, 50}}},
        // A repeated kind is likelier.
        {R"([{"Type": "Tool", "Level": 0}, {"Type": "Tool", "Level": 0}, {"Type": "SoftCurrency", "Level": 0}])",
         {{T::Tool, 67}, {T::SoftCurrency, 33}}},
        // Rows for later levels are left out.
        {R"([{"Type": "Tool", "Level": 0}, {"Type": "UnitAds", "Level": 2}])", {{T::Tool, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // Level index 1 admits the rows of Level 0 and would admit Level 1, but not the Level 2
        // row of the last case.
        auto tally = Tally(WithRows(c.rows), 1, true);
        // The size must be compared before the loop, because tally[kind] inserts an entry for a
        // kind that was not drawn.
        EXPECT_EQ(tally.size(), c.expected.size());
        for (auto [kind, percent] : c.expected) EXPECT_NEAR(tally[kind] * 100.0 / Draws, percent, 4.0);
    }
    // The rows of the last case again, now at index 2: a row takes part from its own Level on.
    auto rows = WithRows(R"([{"Type": "Tool", "Level": 0}, {"Type": "UnitAds", "Level": 2}])");
    EXPECT_EQ(Tally(rows, 2, true).size(), 2u);
}

TEST(SpawningSettingsTests, UnitKindsAreLeftOutOnRequestAndNoCandidateRaises) {
    ::Testing::TestApplication app;
    auto settings = WithRows(R"([{"Type": "Unit", "Level": 0}, {"Type": "UnitAds", "Level": 0},
                                 {"Type": "SoftCurrency", "Level": 1}])",
                             R"(["Unit", "UnitAds"])");
    auto tally = Tally(settings, 1, false);
    EXPECT_EQ(tally.size(), 1u);
    // One candidate is left, so all the draws must give it and no tolerance is needed.
    EXPECT_EQ(tally[SpawnerContentType::SoftCurrency], Draws);
    EXPECT_EQ(Tally(settings, 1, true).size(), 3u);

    // At index 0 SoftCurrency is not open yet, and the two open rows are unit kinds, which leaves
    // nothing to draw from.
    EXPECT_THROW((void)settings.GetContentTypeWithoutUnits(0), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW((void)settings.GetContentType(-1), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW((void)SpawningSettings().GetContentType(5), Engine::ArgumentOutOfRangeError);
}

TEST(SpawningSettingsTests, TimersAndAdIconsAreRead) {
    auto settings = ReadSettings<SpawningSettings>(R"({
      "GeneralTimer": 180.0, "SpecialTimer": {"x": 60.0, "y": 100.0},
      "_adRewardIcons": [{"Type": "UnitAds", "Sprite": "sprites/ad-unit"}, {"Type": "UnitAds", "Sprite": "sprites/x"}]
    })");
    EXPECT_FLOAT_EQ(settings.generalTimer, 180.0f);
    EXPECT_EQ(settings.specialTimer, glm::vec2(60.0f, 100.0f));
    ASSERT_NE(settings.GetAdRewardIcon(SpawnerContentType::UnitAds), nullptr);
    // Of two rows for the same kind the first wins. A kind without a row gives a null pointer, not
    // an exception as the draws do.
    EXPECT_EQ(*settings.GetAdRewardIcon(SpawnerContentType::UnitAds), "sprites/ad-unit");
    EXPECT_EQ(settings.GetAdRewardIcon(SpawnerContentType::SoftCurrencyAds), nullptr);
}

}  // namespace
}  // namespace Gameplay
