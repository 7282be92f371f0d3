// The rules of play that the bot checks after its moves: each one found broken in a state that breaks it, and in the
// real game when an object loses its cell or two claim one.
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "flows/DriverFlow.h"
#include "support/driver/GameProbe.h"
#include "support/driver/PlayInvariants.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

class PlayInvariantsFlow : public DriverFlow {
protected:
    // The tests read live cells and states, so the level has to be in play before each body
    // begins.
    void SetUp() override { Do("ready"); }

    // Relies on SetUp having brought the level up, as the grid found is used without a null check.
    // The reference is to the live cell, so changing it changes the game.
    Gameplay::LevelCell& CellAt(int column, int row) {
        return GameProbe(driver.GetApplication()).Find<Gameplay::LevelGrid>()->GetLevelCellByCoordinate({column, row});
    }

    // Turns "no broken rule" into an empty text, so that a failed comparison prints the sentence
    // itself.
    std::string FindBroken(const PlayInvariants& invariants) {
        return invariants.FindBroken(driver.GetState()).value_or("");
    }
};

struct BrokenState {
    const char* name;
    // Applied to a copy of a sound state, so each case differs from it by this one change.
    std::function<void(Json&)> change;
    std::string expected;  // a part of the sentence
};

TEST_F(PlayInvariantsFlow, EachRuleIsFoundBrokenInAStateThatBreaksIt) {
    PlayInvariants invariants(driver);
    const Json state = driver.GetState();
    // The cases below prove something only if the untouched state breaks nothing; otherwise an
    // older fault could be the one reported.
    ASSERT_EQ(invariants.FindBroken(state), std::nullopt) << "the first level keeps every rule";

    const BrokenState cases[] = {
        {"an error line", [](Json& s) { s["errors"] = s["errors"].get<int>() + 1; }, "1 error line was logged"},
        {"coins below zero", [](Json& s) { s["coins"] = "-3"; }, "the coins are -3, below zero"},
        {"a total below zero", [](Json& s) { s["coinsTotal"] = "-1"; }, "the coinsTotal are -1, below zero"},
        {"Pills below zero", [](Json& s) { s["pills"] = -1; }, "the pills are -1, below zero"},
        {"banknotes below zero", [](Json& s) { s["banknotes"] = -2; }, "the banknotes are -2, below zero"},
        {"a unit counted that is not there", [](Json& s) { s["unitsCount"] = 1; },
         "the unit count is 1, but the grid holds 0 units and 0 parcels of units"},
        {"a parcel of a unit not counted",
         [](Json& s) {
             // The parcel is added while unitsCount stays 0. Its content is "UnitAds", so a parcel
             // of a unit counts whether or not it comes from an ad.
             s["objects"].push_back({{"type", "Spawner"}, {"cells", {{7, 3}}}, {"tier", 1}, {"content", "UnitAds"}});
         },
         "the unit count is 0, but the grid holds 0 units and 1 parcels of units"},
    };
    for (const BrokenState& broken : cases) {
        Json changed = state;
        broken.change(changed);
        std::string found = invariants.FindBroken(changed).value_or("");
        EXPECT_NE(found.find(broken.expected), std::string::npos) << broken.name << ": " << found;
    }

    // The same parcel on the same cell with other content: it is the content, not the Spawner
    // type, that makes a parcel count as a unit.
    Json coinParcel = state;
    coinParcel["objects"].push_back(
        {{"type", "Spawner"}, {"cells", {{7, 3}}}, {"tier", 1}, {"content", "SoftCurrency"}});
    EXPECT_EQ(invariants.FindBroken(coinParcel), std::nullopt) << "a parcel of coins is no unit";
}

TEST_F(PlayInvariantsFlow, AnErrorLineIsNamedByItsText) {
    // Must be created before the errors are logged, because it counts only the lines that come
    // after it. The new one made at the end therefore finds nothing.
    PlayInvariants invariants(driver);
    Engine::Log::Error("The first fault");
    Engine::Log::Error("The second fault");
    EXPECT_EQ(FindBroken(invariants), "2 error lines were logged, the first: The first fault");
    EXPECT_EQ(PlayInvariants(driver).FindBroken(driver.GetState()), std::nullopt) << "lines from before do not count";
}

TEST_F(PlayInvariantsFlow, AnObjectThatLostItsCellOrClaimsAnotherIsFoundInTheGame) {
    PlayInvariants invariants(driver);
    Gameplay::LevelCell& middle = CellAt(4, 6);
    // Kept in a pointer because the cell no longer leads to the zombie once it is cleared.
    Gameplay::Entity* zombie = middle.GetEntity();
    ASSERT_NE(zombie, nullptr);

    // Empties the cell's side only; the zombie is still in the scene and is reported as standing
    // nowhere.
    middle.ClearCell();
    EXPECT_EQ(FindBroken(invariants), "the CombatTarget 'zombie' stands on no cell of the grid");
    middle.PlaceObject(&zombie->GetObject(), false, false);
    EXPECT_EQ(FindBroken(invariants), "");

    Gameplay::Entity* other = CellAt(2, 7).GetEntity();
    ASSERT_NE(other, nullptr);
    // Changes only what the entity believes: cell (2, 7) still holds it, while (4, 6) now has two
    // claimants. Both are named 'zombie', so the sentence names the same thing twice.
    other->SetLevelCell(&middle);
    EXPECT_EQ(FindBroken(invariants),
              "two objects claim the cell (4, 6): the CombatTarget 'zombie' and the "
              "CombatTarget 'zombie'");
    // Each break is undone before the next, or the sentence found would be about the earlier one.
    other->SetLevelCell(&CellAt(2, 7));

    Gameplay::LevelCell& empty = CellAt(5, 5);
    // The cell has to be empty: on a taken one the rule about two claimants would be reported
    // instead.
    ASSERT_EQ(empty.GetEntity(), nullptr);
    other->SetLevelCell(&empty);
    EXPECT_EQ(FindBroken(invariants),
              "the CombatTarget 'zombie' is held by (2, 7) but takes itself to stand on the empty cell (5, 5)");
    other->SetLevelCell(&CellAt(2, 7));
    EXPECT_EQ(FindBroken(invariants), "");
}

}  // namespace
}  // namespace Testing
