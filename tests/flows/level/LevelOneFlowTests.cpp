#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"
#include "flows/DriverFlow.h"
#include "loop/level/LevelProgress.h"
#include "support/driver/GameProbe.h"

// The first level as a player meets it, through the driver: what stands where, and the hand's work on the field
// (buying, unpacking, moving, merging, swapping, a drop that goes home), with the rule that no object is ever on two
// cells' worth of places or two objects on one cell.
namespace Testing {
namespace {

using Json = nlohmann::json;
using Cell = std::pair<int, int>;

class LevelOneFlowTests : public DriverFlow {
protected:
    // Not about the tutorial: no lesson comes up over the presses.
    LevelOneFlowTests() : DriverFlow(Player::SeenEveryLesson) {}

    // Coins in the player's purse before the game starts, as a saved game would hold them.
    void StartWithCoins(int coins) {
        driver.GetApplication().GetPreferences().SetString("SoftCurrency", std::to_string(coins));
        Do("ready");
    }

    // The objects of the grid, each checked against the rules of the grid: on at least one cell, and no cell twice.
    Json Objects() {
        Json state = Ask("state");
        std::set<Cell> taken;
        for (const Json& object : state["objects"]) {
            EXPECT_FALSE(object["cells"].empty()) << object;
            for (const Json& cell : object["cells"]) {
                EXPECT_TRUE(taken.insert({cell[0].get<int>(), cell[1].get<int>()}).second)
                    << "two objects on one cell: " << cell;
            }
        }
        int units = 0;
        for (const Json& object : state["objects"]) {
            if (object["type"] == "Unit" || (object["type"] == "Spawner" && IsUnitSpawnerAt(state, object))) ++units;
        }
        EXPECT_EQ(state["unitsCount"].get<int>(), units) << "the count is the units and their parcels on the grid";
        EXPECT_EQ(state["errors"], 0);
        return state["objects"];
    }

    // Parcels of units count as units.
    static bool IsUnitSpawnerAt(const Json& state, const Json& spawner) {
        static_cast<void>(state);
        std::string content = spawner.value("content", "");
        return content == "Unit" || content == "UnitAds" || content == "UnitSpecial";
    }

    static Json At(const Json& objects, Cell cell) {
        for (const Json& object : objects) {
            for (const Json& at : object["cells"]) {
                if (at[0] == cell.first && at[1] == cell.second) return object;
            }
        }
        return nullptr;
    }
};

TEST_F(LevelOneFlowTests, TheLevelComesUpWithEveryObjectOnItsCellsAndTheBarsAboveAndBelow) {
    Do("ready");
    Json state = Ask("state");
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["state"], "Process");
    std::map<std::string, int> kinds;
    for (const Json& object : Objects()) ++kinds[object["type"].get<std::string>()];
    EXPECT_EQ(kinds["Mine"], 1) << "the shelter";
    // 23 zombies and crates, the closed factory, two borders and the exit.
    EXPECT_EQ(kinds["CombatTarget"], 27);
    EXPECT_EQ(kinds["Environment"], 6) << "two strips of outskirts and four walls";
    Json shelter = At(state["objects"], {4, 3});
    ASSERT_FALSE(shelter.is_null());
    EXPECT_EQ(shelter["type"], "Mine");
    EXPECT_EQ(shelter["cells"].size(), 10u) << "five columns, two rows";
    Json zombie = At(state["objects"], {4, 6});
    ASSERT_FALSE(zombie.is_null());
    EXPECT_EQ(zombie["type"], "CombatTarget");
    EXPECT_EQ(zombie["tier"], 1);
    std::set<std::string> buttons;
    for (const Json& button : state["buttons"]) buttons.insert(button["name"].get<std::string>());
    for (const char* name : {"BuyUnitButton", "CardsButton", "ShopButton", "SettingsButton"})
        EXPECT_TRUE(buttons.contains(name)) << name;
}

TEST_F(LevelOneFlowTests, EveryLevelLoadsWithoutAnErrorLineAndTheLastIsPlayedAgain) {
    Do("ready");
    auto* progress = GameProbe(driver.GetApplication()).Find<Gameplay::LevelProgress>();
    ASSERT_NE(progress, nullptr);
    for (int index = 1; index <= 10; ++index) {
        progress->LoadLevel(index);
        Do("ready");
        Json state = Ask("state");
        EXPECT_EQ(state["level"], std::min(index, 9) + 1) << "past the last level the last is played again";
        EXPECT_EQ(state["errors"], 0) << "level " << index + 1;
        Objects();
    }
}

TEST_F(LevelOneFlowTests, APlayerBuysUnpacksMovesMergesAndSwapsUnitsAndABadDropGoesHome) {
    StartWithCoins(1000);
    // The shelter covers the spawn cell, so parcels land beside it, to the right.
    Do("click BuyUnitButton");
    Do("wait 0.5");
    Json objects = Objects();
    ASSERT_EQ(At(objects, {7, 3})["type"], "Spawner");
    Do("tap 7 3");
    Do("wait 0.5");
    objects = Objects();
    ASSERT_EQ(At(objects, {7, 3})["type"], "Unit") << "the parcel opens into a unit";
    EXPECT_EQ(At(objects, {7, 3})["unitType"], "MeleeWithSplash") << "the first level's kind";
    EXPECT_EQ(Ask("state")["purchased"], 1);

    Do("click BuyUnitButton");
    Do("wait 0.5");
    Do("tap 8 3");
    Do("wait 0.5");
    ASSERT_EQ(At(Objects(), {8, 3})["type"], "Unit");

    // A move to an empty cell.
    Do("drag 8 3 6 6");
    Do("wait 0.5");
    objects = Objects();
    EXPECT_TRUE(At(objects, {8, 3}).is_null());
    EXPECT_EQ(At(objects, {6, 6})["type"], "Unit");

    // A drop back onto its own cell goes home.
    Do("drag 6 6 6 6");
    Do("wait 0.5");
    EXPECT_EQ(At(Objects(), {6, 6})["type"], "Unit");

    // Equal units merge into one of the next tier.
    Do("drag 6 6 7 3");
    Do("wait 0.5");
    objects = Objects();
    EXPECT_TRUE(At(objects, {6, 6}).is_null());
    EXPECT_EQ(At(objects, {7, 3})["tier"], 2);
    EXPECT_EQ(Ask("state")["unitsCount"], 1);

    // A unit of another tier swaps places.
    Do("click BuyUnitButton");
    Do("wait 0.5");
    Do("tap 8 3");
    Do("wait 0.5");
    Do("drag 8 3 7 3");
    Do("wait 0.5");
    objects = Objects();
    EXPECT_EQ(At(objects, {7, 3})["tier"], 1);
    EXPECT_EQ(At(objects, {8, 3})["tier"], 2);
}

TEST_F(LevelOneFlowTests, APurchaseNeverTakesMoreCoinsThanThePlayerHas) {
    Do("ready");
    Json before = Ask("state");
    EXPECT_EQ(before["coins"], "5") << "the first level starts with 5 coins";
    Json buttons = before["buttons"];
    for (const Json& button : buttons) {
        if (button["name"] == "BuyUnitButton") EXPECT_FALSE(button["interactable"].get<bool>());
    }
    Ask("click BuyUnitButton");
    Do("wait 0.5");
    Json after = Ask("state");
    EXPECT_EQ(after["coins"], "5");
    EXPECT_EQ(after["purchased"], 0);
}

TEST_F(LevelOneFlowTests, FreeAndSpecialParcelsArriveOnTheirTimers) {
    Do("ready");
    // The special clock's target lies between 60 and 100 seconds, the free unit's at 180.
    Do("wait 101");
    Json objects = Objects();
    int spawners = 0;
    for (const Json& object : objects) spawners += object["type"] == "Spawner" ? 1 : 0;
    EXPECT_EQ(spawners, 1) << "one special parcel";
    Do("wait 80");
    EXPECT_GE(Ask("state")["unitsCount"].get<int>(), 1) << "the free unit's parcel";
}

}  // namespace
}  // namespace Testing
