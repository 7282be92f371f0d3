// The bot's judgement on small fields written as the driver's state answer: where an idle unit goes, what merges,
// what is opened, collected and picked up, and how the coins are spent.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/driver/GreedyPlayer.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

// A state answer with a 9 x 20 grid, no objects and nothing to spend, built up object by object.
class FieldState {
public:
    FieldState() {
        _state = {{"state", "Process"},
                  {"level", 1},
                  {"time", 10.0},
                  {"coins", "0"},
                  {"unitsCount", 0},
                  {"unitsLimit", 12},
                  {"unitPrice", "8"},
                  {"grid", {{"columns", 9}, {"rows", 20}, {"reserved", Json::array()}, {"parcelCell", {8, 0}}}},
                  {"objects", Json::array()}};
    }

    FieldState& Unit(int column, int row, int tier = 1, const char* kind = "MeleeWithSplash") {
        _state["unitsCount"] = _state["unitsCount"].get<int>() + 1;
        return Add({{"type", "Unit"}, {"cells", {{column, row}}}, {"tier", tier}, {"unitType", kind}});
    }
    FieldState& Target(int column, int row, int tier = 1, double health = 1.0) {
        return Add({{"type", "CombatTarget"}, {"cells", {{column, row}}}, {"tier", tier}, {"health", health}});
    }
    FieldState& Wall(int column, int row) {
        return Add({{"type", "Environment"}, {"cells", {{column, row}}}, {"tier", 1}});
    }
    // A border across the whole row.
    FieldState& Border(int row) {
        Json cells = Json::array();
        for (int column = 0; column < 9; ++column) cells.push_back({column, row});
        return Add({{"type", "CombatTarget"}, {"cells", cells}, {"tier", 5}, {"health", 1.0}, {"border", true}});
    }
    FieldState& Parcel(int column, int row, const char* content) {
        return Add({{"type", "Spawner"}, {"cells", {{column, row}}}, {"tier", 1}, {"content", content}});
    }
    FieldState& Loot(int column, int row) { return Add({{"type", "Reward"}, {"cells", {{column, row}}}, {"tier", 1}}); }
    // A working manual factory on one cell, whose next tier costs `cost` and earns `gain` more each `cycle` seconds.
    FieldState& Factory(int column, int row, int cost, int gain, double cycle = 10, bool active = true) {
        return Add({{"type", "Mine"},
                    {"cells", {{column, row}}},
                    {"tier", 1},
                    {"active", active},
                    {"automated", false},
                    {"income", "10"},
                    {"waiting", false},
                    {"cycle", cycle},
                    {"step", {{"cost", std::to_string(cost)}, {"income", std::to_string(10 + gain)}}}});
    }
    FieldState& Set(const char* key, Json value) {
        _state[key] = std::move(value);
        return *this;
    }
    // Changes a field of the object added last.
    FieldState& With(const char* key, Json value) {
        _state["objects"].back()[key] = std::move(value);
        return *this;
    }
    FieldState& Reserve(int column, int row) {
        _state["grid"]["reserved"].push_back({column, row});
        return *this;
    }

    FieldState& Add(Json object) {
        _state["objects"].push_back(std::move(object));
        return *this;
    }

    [[nodiscard]] const Json& Get() const { return _state; }

private:
    Json _state;
};

std::vector<std::string> Commands(const Json& state) {
    std::vector<std::string> commands;
    for (const BotMove& move : GreedyPlayer::ListMoves(state)) commands.push_back(move.GetCommand());
    return commands;
}

std::string FirstCommand(const Json& state) {
    std::vector<std::string> commands = Commands(state);
    return commands.empty() ? "wait" : commands.front();
}

TEST(GreedyPlayer, AnIdleUnitGoesToTheNearestFreeCellBesideTheWeakestTargetWithinReach) {
    FieldState field;
    field.Border(10)
        .Target(2, 12, 1, 0.1)  // weaker, but beyond the border
        .Target(0, 6, 1, 0.0)   // dead
        .Target(1, 5, 2)        // a higher tier
        .Target(6, 5, 1, 0.8)   // the weakest within reach
        .Target(6, 9, 1, 0.5)   // weaker still, but every cell beside it is taken, kept or past the border
        .Reserve(5, 9)
        .Wall(7, 9)
        .Target(6, 8, 3)
        .Unit(4, 2);
    // Beside (6, 5): (6, 4) lies nearest to the unit.
    EXPECT_EQ(FirstCommand(field.Get()), "drag 4 2 6 4");

    // With (6, 4) taken, the next nearest free cell beside the same target.
    field.Wall(6, 4);
    EXPECT_EQ(FirstCommand(field.Get()), "drag 4 2 5 5");
}

TEST(GreedyPlayer, AUnitThatFightsStaysAndWithNoFreeCellAStrongerIdleOneIsSwappedIn) {
    FieldState field;
    // One target, hemmed in by two fighters and two walls.
    field.Target(4, 6).Unit(4, 5, 2, "BeatsAround").Unit(3, 6, 1, "BeatsForward").Wall(5, 6).Wall(4, 7);
    EXPECT_EQ(FirstCommand(field.Get()), "wait") << "every unit fights";

    field.Unit(0, 1, 3, "Supporter");
    EXPECT_EQ(FirstCommand(field.Get()), "drag 0 1 3 6") << "the weakest fighter makes way";

    FieldState even;
    even.Target(4, 6).Unit(4, 5, 2, "BeatsAround").Unit(3, 6, 2, "BeatsForward").Wall(5, 6).Wall(4, 7);
    even.Unit(0, 1, 2, "Supporter");
    EXPECT_EQ(FirstCommand(even.Get()), "wait") << "no fighter is weaker than the idle unit";
}

TEST(GreedyPlayer, EqualUnitsMergeTheLowestTierFirstAnIdleOneOntoTheOneThatFights) {
    FieldState field;
    field.Target(4, 6)
        .Unit(0, 1, 2)
        .Unit(1, 1, 2)
        .Unit(2, 1, 1)
        .Unit(4, 5, 1)  // fights
        .Unit(3, 1, 1, "BeatsAround");
    std::vector<std::string> merges;
    for (const BotMove& move : GreedyPlayer::ListMoves(field.Get())) {
        if (move.step == "merge") merges.push_back(move.GetCommand());
    }
    // The brawler that fights grows; then the tier 2 pair; the whirler has no partner.
    EXPECT_EQ(merges, (std::vector<std::string>{"drag 2 1 4 5", "drag 1 1 0 1"}));
}

TEST(GreedyPlayer, ItOpensCollectsAndPicksUpBeforeAnythingElse) {
    FieldState field;
    field.Factory(1, 2, 10, 1)
        .With("waiting", true)
        .Factory(7, 2, 10, 1)
        .With("waiting", true)
        .With("automated", true)
        .Factory(1, 8, 10, 1, 10, false)
        .With("opened", true)
        .Add({{"type", "Building"}, {"cells", {{4, 12}}}, {"tier", 1}, {"opened", true}})
        .Parcel(6, 1, "Unit")
        .Parcel(6, 3, "UnitAds")
        .Parcel(6, 4, "SoftCurrencyAds")
        .Parcel(6, 5, "SoftCurrency")
        .Loot(3, 3)
        .Unit(2, 1)
        .Unit(3, 1);
    std::vector<std::string> expected = {
        "click Activate 1 8",  // a factory opens at once; the exit waits for it to work
        "click Collect 1 2",   // the automated factory collects itself
        "tap 6 1",
        "tap 6 5",  // ad parcels are left alone
        "tap 3 3",
        "drag 3 1 2 1",
    };
    std::vector<std::string> commands = Commands(field.Get());
    commands.resize(std::min(commands.size(), expected.size()));
    EXPECT_EQ(commands, expected);

    // Once the factory below it works, the exit opens too.
    FieldState working;
    working.Factory(1, 8, 10, 1).Add({{"type", "Building"}, {"cells", {{4, 12}}}, {"tier", 1}, {"opened", true}});
    EXPECT_EQ(FirstCommand(working.Get()), "click Activate 4 12");
}

struct SpendingCase {
    const char* name;
    FieldState field;
    std::string expected;
};

TEST(GreedyPlayer, ItBuysAUnitNoDearerThanTheCheapestStepElseTheStepThatGainsMostPerCoinAndSavesForIt) {
    // Factory A: a step for 10 coins gaining 1 a 10 s cycle; B: 20 coins for 5 a 10 s cycle, the better buy.
    auto two = [] {
        FieldState field;
        field.Factory(1, 2, 10, 1).Factory(5, 2, 20, 5);
        return field;
    };
    SpendingCase cases[] = {
        {"a unit as dear as the cheapest step", two().Set("unitPrice", "10").Set("coins", "10"), "click BuyUnitButton"},
        {"saving for the unit", two().Set("unitPrice", "8").Set("coins", "7"), "wait"},
        {"a dearer unit: the best step", two().Set("unitPrice", "11").Set("coins", "20"), "click Upgrade 5 2"},
        {"saving for the best step, not the cheaper one", two().Set("unitPrice", "11").Set("coins", "15"), "wait"},
        {"no room under the limit", two().Set("unitPrice", "8").Set("coins", "30").Set("unitsLimit", 0),
         "click Upgrade 5 2"},
        {"no free cell for the parcel",
         two()
             .Set("unitPrice", "8")
             .Set("coins", "30")
             .Set("grid", {{"columns", 9}, {"rows", 20}, {"parcelCell", nullptr}}),
         "click Upgrade 5 2"},
        {"a longer cycle gains less a second", two().With("cycle", 60).Set("unitPrice", "11").Set("coins", "20"),
         "click Upgrade 1 2"},
        {"a factory not yet working sells no step",
         FieldState().Factory(1, 2, 1, 100, 10, false).Set("unitPrice", "64").Set("coins", "10"), "wait"},
        {"no factory at all: units", FieldState().Set("unitPrice", "8").Set("coins", "8"), "click BuyUnitButton"},
    };
    for (const SpendingCase& test : cases) EXPECT_EQ(FirstCommand(test.field.Get()), test.expected) << test.name;
}

TEST(GreedyPlayer, ARefusedMoveRestsForAWhileAndTheNextBestIsMadeMeanwhile) {
    FieldState field;
    field.Factory(1, 2, 10, 1).With("waiting", true).Loot(3, 3);
    GreedyPlayer player;
    std::optional<BotMove> first = player.Choose(field.Get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetCommand(), "click Collect 1 2");
    player.Refuse(*first, 10);
    EXPECT_EQ(player.Choose(field.Get())->GetCommand(), "tap 3 3");
    field.Set("time", 10 + GreedyPlayer::RestAfterRefusal);
    EXPECT_EQ(player.Choose(field.Get())->GetCommand(), "click Collect 1 2");
}

}  // namespace
}  // namespace Testing
