/*
 * Checks the units controller on a started field: the unit count, the kinds of unit in play and
 * the highest tier. The tests drive it through its setters, a changed progress level and units
 * placed on the grid, then read the result back from the getters or from a subscription to the
 * count. Start comes first in each test, and a subscriber hears just the writes made after it
 * subscribed.
 */
#include <algorithm>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "field/spawning/SpawningFixture.h"

namespace Gameplay::Testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

class UnitsControllerTests : public SpawningFixture {};

TEST_F(UnitsControllerTests, EveryWriteOfTheCountIsAnnouncedAnEqualOneToo) {
    Start();
    std::vector<int> heard;
    GetUnits().OnCountChange.Subscribe([&](int count) { heard.push_back(count); });
    GetUnits().SetUnitsCount(2);
    GetUnits().SetUnitsCount(2);
    GetUnits().SetUnitsCount(1);
    EXPECT_THAT(heard, ElementsAre(2, 2, 1));
    EXPECT_EQ(GetUnits().GetUnitsCount(), 1);
}

TEST_F(UnitsControllerTests, TheFirstLevelPlaysTheBrawlerAloneAndEveryLaterLevelThreeDifferentKinds) {
    Start(0);
    EXPECT_THAT(GetUnits().GetAvailableUnitsTypes(), Each(UnitType::MeleeWithSplash));
    // The list has three entries here too, filled with one kind, so its length says nothing about
    // how many kinds are in play.
    EXPECT_EQ(GetUnits().GetAvailableUnitsTypes().size(), 3u);
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(GetUnits().GetRandomUnitType(), UnitType::MeleeWithSplash);

    GetUnits().SetUnitsCount(4);
    // Subscribed after the count is set to 4, so that write is not heard and the list ends up with
    // just the zeros of the six resets.
    std::vector<int> heard;
    GetUnits().OnCountChange.Subscribe([&](int count) { heard.push_back(count); });
    // The level change as the game makes it: the progress moves on, then the controller is reset.
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        Get<Brennic::ResourcesSystem>().GetInt().Set(Brennic::ResourceType::ProgressLevel, level);
        GetUnits().Reset();
        const std::vector<UnitType> kinds = GetUnits().GetAvailableUnitsTypes();
        ASSERT_EQ(kinds.size(), 3u);
        EXPECT_EQ(std::set<UnitType>(kinds.begin(), kinds.end()).size(), 3u);
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), GetUnits().GetRandomUnitType()), kinds.end());
    }
    EXPECT_THAT(heard, ElementsAre(0, 0, 0, 0, 0, 0)) << "each reset empties the count";
}

TEST_F(UnitsControllerTests, ARestoredListIsKeptAndAnEmptyOneIsRebuiltFromTheUnitsOnTheGrid) {
    Start(4);
    GetUnits().LoadAvailableUnitTypes({UnitType::Supporter, UnitType::Supporter, UnitType::BeatsAround});
    EXPECT_THAT(GetUnits().GetAvailableUnitsTypes(),
                ElementsAre(UnitType::Supporter, UnitType::Supporter, UnitType::BeatsAround));

    Place("templates/units/Supporter", Cell(0, 0));
    Place("templates/units/Supporter", Cell(5, 2));
    GetUnits().LoadAvailableUnitTypes({});
    // Two Supporters make one kind, which comes first; the other two places are filled with kinds
    // that differ from it and from each other. Which ones is left open.
    const std::vector<UnitType> kinds = GetUnits().GetAvailableUnitsTypes();
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0], UnitType::Supporter);
    EXPECT_EQ(std::set<UnitType>(kinds.begin(), kinds.end()).size(), 3u);

    // Four kinds on the grid: the first three in the grid's order, column by column.
    Place("templates/units/BeatsForward", Cell(1, 0));
    Place("templates/units/MeleeWithSplash", Cell(2, 0));
    // Column 3 comes after the columns of three other kinds, so BeatsAround drops out; the
    // Supporter in column 5 adds nothing, its kind being listed since column 0.
    Place("templates/units/BeatsAround", Cell(3, 0));
    GetUnits().LoadAvailableUnitTypes({});
    EXPECT_THAT(GetUnits().GetAvailableUnitsTypes(),
                ElementsAre(UnitType::Supporter, UnitType::BeatsForward, UnitType::MeleeWithSplash));
}

TEST_F(UnitsControllerTests, TheHighestTierCountsUnitsAloneAndIsOneWithoutAny) {
    Start();
    EXPECT_EQ(GetUnits().GetMaximumUnitsTier(), 1);
    // Tier 9 is above the tier of each unit placed below, so a spawner counted by mistake would
    // show in both later checks.
    Place("templates/spawners/Unit", Cell(0, 0), 9);
    EXPECT_EQ(GetUnits().GetMaximumUnitsTier(), 1) << "a spawner is not a unit";
    Place("templates/units/MeleeWithSplash", Cell(1, 0), 2);
    Place("templates/units/MeleeWithSplash", Cell(1, 1), 5);
    Place("templates/units/MeleeWithSplash", Cell(2, 3), 3);
    EXPECT_EQ(GetUnits().GetMaximumUnitsTier(), 5);
}

}  // namespace
}  // namespace Gameplay::Testing
