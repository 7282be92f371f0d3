// What the state tells the bot beyond what a player reads off the screen: the grid's size and kept cells, where the
// next parcel lands, the unit's price and limit, the borders, the buildings that wait to be opened, and a factory's
// waiting cycle, its length and its next step.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Task.h"
#include "field/buildings/IActivatable.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "flows/DriverFlow.h"
#include "support/driver/GameProbe.h"
#include "support/driver/PlayInvariants.h"

namespace Testing {
namespace {

using Json = nlohmann::json;

// A building that its button would open, as the opened border, exit and factory are.
class OpensOnRequest final : public Engine::Component, public Gameplay::IActivatable {
public:
    Engine::Task<bool> ActivateTask(bool) override { co_return true; }
};

class BotStateFields : public DriverFlow {
protected:
    // Not about the tutorial: no lesson comes up over the presses.
    BotStateFields() : DriverFlow(Player::SeenEveryLesson) {}

    static Json At(const Json& state, int column, int row) {
        for (const Json& object : state["objects"]) {
            for (const Json& cell : object["cells"]) {
                if (cell == Json{column, row}) return object;
            }
        }
        return nullptr;
    }
};

TEST_F(BotStateFields, TheGridThePriceTheBordersAndTheShelterAreReported) {
    Do("ready");
    Json state = Ask("state");
    EXPECT_EQ(state["grid"], Json({{"columns", 9}, {"rows", 32}, {"reserved", Json::array()}, {"parcelCell", {7, 3}}}));
    EXPECT_EQ(state["unitPrice"], "8");
    EXPECT_EQ(state["unitsLimit"], 12);

    for (int row : {13, 21}) {
        Json border = At(state, 4, row);
        EXPECT_EQ(border["border"], true) << border;
        EXPECT_EQ(border.value("opened", false), false) << "a closed border is fought, not opened";
    }
    EXPECT_FALSE(At(state, 4, 6).contains("border")) << "a zombie is no border";

    Json shelter = At(state, 4, 3);
    EXPECT_EQ(shelter["waiting"], false);
    EXPECT_EQ(shelter["cycle"], 3.0);
    EXPECT_EQ(shelter["step"], Json({{"cost", "35"}, {"income", "10"}})) << "tier 2 earns twice tier 1's 5";

    Do("wait 3.5");
    EXPECT_EQ(At(Ask("state"), 4, 3)["waiting"], true) << "a full cycle waits to be collected";
}

TEST_F(BotStateFields, ABuildingThatOpensOnRequestIsMarkedOpened) {
    Do("ready");
    auto* grid = GameProbe(driver.GetApplication()).Find<Gameplay::LevelGrid>();
    ASSERT_NE(grid, nullptr);
    // The closed factory on the left, as if conquered and opened.
    Engine::SceneObject* factory = grid->GetLevelCellByCoordinate({1, 10}).GetEntityObject();
    ASSERT_NE(factory, nullptr);
    EXPECT_FALSE(At(Ask("state"), 1, 10).contains("opened"));
    factory->AddComponent<OpensOnRequest>();
    EXPECT_EQ(At(Ask("state"), 1, 10)["opened"], true);
}

TEST_F(BotStateFields, AUnitHeldInADragKeepsItsCellForItAndStillCounts) {
    driver.GetApplication().GetPreferences().SetString("SoftCurrency", "100");
    Do("ready");
    Do("click BuyUnitButton");
    Do("wait 0.5");
    Do("tap 7 3");
    Do("wait 0.5");
    Do("hold 7 3 5 5");
    Json state = Ask("state");
    EXPECT_EQ(state["grid"]["reserved"], Json::array({{7, 3}})) << "the unit's home is kept for it";
    EXPECT_EQ(state["grid"]["parcelCell"], Json({8, 3})) << "so a parcel would land beside it";
    EXPECT_EQ(At(state, 7, 3)["type"], "Unit");
    PlayInvariants invariants(driver);
    EXPECT_EQ(invariants.FindBroken(driver.GetState()), std::nullopt);
    Do("release");
}

}  // namespace
}  // namespace Testing
