#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/health/Health.h"
#include "combat/postcombat/BasePostCombatController.h"
#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/CardsController.h"
#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "field/buildings/PreopenBorder.h"
#include "field/buildings/PreopenMine.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/input/RewardEntity.h"
#include "field/level/ClosedMine.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "flows/DriverFlow.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/level/LevelProgress.h"
#include "support/driver/GameProbe.h"
#include "ui/field/BuildingActivatorButton.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/UiLayerBridge.h"

// What a conquest yields on the first level, played through the driver: the combat systems are not needed, since a
// target is conquered the moment its health runs out, so each test sets it to 0 as the units would bring it there.
// Loot is tapped, opened buildings are opened with their buttons, and the level changes when its exit opens.
namespace Testing {
namespace {

using Json = nlohmann::json;
using Cell = std::pair<int, int>;

// The first level: its closed factory, two borders and exit, and three of its enemies.
const Cell PillsZombie{4, 6};     // three to five Pills
const Cell BanknoteZombie{6, 7};  // always one banknote on the first level
const std::vector<Cell> Factory{{1, 10}, {2, 10}, {1, 11}, {2, 11}};
const Cell FirstBorder{2, 13};  // columns 2 to 6
const Cell SecondBorder{2, 21};
const Cell Exit{3, 28};  // columns 3 to 5, rows 27 and 28

class ConquestFlowTests : public DriverFlow {
protected:
    // Not about the tutorial: no lesson comes up over the presses.
    ConquestFlowTests() : DriverFlow(Player::SeenEveryLesson) {}

    template <class T>
    T& Service() {
        T* service = GameProbe(driver.GetApplication()).Find<T>();
        if (!service) throw std::runtime_error("the game scene is not up");
        return *service;
    }

    [[nodiscard]] Engine::SceneObject* FindObjectAt(Cell cell) {
        return Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate({cell.first, cell.second}).GetEntityObject();
    }
    [[nodiscard]] Engine::SceneObject& ObjectAt(Cell cell) {
        Engine::SceneObject* object = FindObjectAt(cell);
        if (!object) throw std::runtime_error("nothing stands on the cell");
        return *object;
    }
    template <class T>
    [[nodiscard]] T& ComponentAt(Cell cell) {
        T* component = ObjectAt(cell).GetComponent<T>();
        if (!component) throw std::runtime_error("the object on the cell lacks the component asked for");
        return *component;
    }

    // Its health runs out, as under the units' blows, and the conquest has half a second to play.
    void Conquer(Cell cell) {
        ComponentAt<Gameplay::Health>(cell).SetCurrentValue(0);
        Do("wait 0.5");
    }
    // The exit grants a chest before the next level: a tap opens it, the next lets it go and the level loads.
    void LetTheChestGo() {
        Do("wait 1");
        Do("click Button0");
        Do("wait 1");
        Do("click Button0");
        Do("wait 1");
    }
    // The closed factory conquered and its opened one opened with its button.
    void OpenFactory() {
        Conquer(Factory[0]);
        Do("click Activate 1 11");
        Do("wait 0.5");
    }

    // Every closed factory of the level conquered, then every opened one opened with its button (or, where the
    // pointer is not the point, by what the button does).
    void OpenEveryFactory(bool byPointer = true) {
        std::vector<Cell> closed;
        for (Gameplay::LevelCell* cell : Service<Gameplay::LevelGrid>().GetCellList()) {
            Engine::SceneObject* object = cell->GetEntityObject();
            if (object && object->GetComponent<Gameplay::ClosedMine>() && CellOf(*object) == ToCell(*cell))
                closed.push_back(ToCell(*cell));
        }
        ASSERT_FALSE(closed.empty());
        for (Cell cell : closed) Conquer(cell);
        for (Cell cell : closed) {
            if (byPointer) {
                Do("click Activate " + std::to_string(cell.first) + " " + std::to_string(cell.second));
            } else {
                auto* widgets = ObjectAt(cell).GetComponent<Gameplay::EntityLayerBridge>()->GetUiLayerBridge();
                ASSERT_NE(widgets, nullptr);
                widgets->GetObject().GetComponent<Gameplay::BuildingActivatorButton>()->Activate();
            }
            Do("wait 0.5");
            EXPECT_TRUE(StateAt(cell)["active"].get<bool>());
        }
    }
    // The object's cell that a finger scrolling up reaches last: its top row's first, from which its whole widget
    // set is in view.
    [[nodiscard]] Cell CellOf(const Engine::SceneObject& object) {
        std::vector<Gameplay::LevelCell*> cells = Service<Gameplay::LevelGrid>().GetCellsWhereObjectIsLocated(&object);
        if (cells.empty()) throw std::runtime_error("the object stands on no cell");
        Cell top = ToCell(*cells.front());
        for (Gameplay::LevelCell* cell : cells) {
            if (cell->GetCoordinate().y > top.second) top = ToCell(*cell);
        }
        return top;
    }
    [[nodiscard]] static Cell ToCell(const Gameplay::LevelCell& cell) {
        return {cell.GetCoordinate().x, cell.GetCoordinate().y};
    }

    // The state's object on the cell; null when the cell is empty. Fails the test on an error line.
    Json StateAt(Cell cell) {
        Json state = Ask("state");
        EXPECT_EQ(state["errors"], 0);
        for (const Json& object : state["objects"]) {
            for (const Json& at : object["cells"]) {
                if (at[0] == cell.first && at[1] == cell.second) return object;
            }
        }
        return nullptr;
    }
    [[nodiscard]] static std::set<Cell> CellsOf(const Json& object) {
        std::set<Cell> cells;
        for (const Json& at : object["cells"]) cells.insert({at[0].get<int>(), at[1].get<int>()});
        return cells;
    }

    // Counts every raise of `type` from now on.
    void Count(Brennic::GlobalEventType type) {
        counts[type] = 0;
        Service<Brennic::GlobalEventsSystem>().Subscribe(type, &counts, [this, type] { ++counts[type]; });
    }

    void TearDown() override {
        if (driver.HasQuit()) return;
        for (const auto& [type, count] : counts) Service<Brennic::GlobalEventsSystem>().Unsubscribe(type, &counts);
        EXPECT_EQ(driver.GetErrorCount(), 0u) << ::testing::PrintToString(log.GetErrors());
    }

    std::map<Brennic::GlobalEventType, int> counts;
};

TEST_F(ConquestFlowTests, AConqueredEnemyLeavesItsLootInItsCellAndTheLootPaysOnceWhenTapped) {
    Do("ready");
    Conquer(PillsZombie);
    Json loot = StateAt(PillsZombie);
    ASSERT_FALSE(loot.is_null());
    EXPECT_EQ(loot["type"], "Reward") << "the pick-up takes the zombie's cell";
    auto& reward = ComponentAt<Gameplay::RewardEntity>(PillsZombie);
    int pills = reward.GetRewardEntityParams().IntCount;
    EXPECT_GE(pills, 3);
    EXPECT_LE(pills, 5);
    // The label over the pick-up reads what it pays.
    Gameplay::UiLayerBridge* widgets =
        ObjectAt(PillsZombie).GetComponent<Gameplay::EntityLayerBridge>()->GetUiLayerBridge();
    ASSERT_NE(widgets, nullptr);
    EXPECT_EQ(widgets->GetObject().FindChild("Value")->GetComponent<Engine::Text>()->GetText(), std::to_string(pills));

    int before = Service<Gameplay::UpgradeCurrencySystem>().Get();
    Do("tap 4 6");
    Do("wait 0.5");
    EXPECT_EQ(Service<Gameplay::UpgradeCurrencySystem>().Get(), before + pills);
    EXPECT_TRUE(StateAt(PillsZombie).is_null()) << "paid loot leaves its cell";
    Do("tap 4 6");
    Do("wait 0.5");
    EXPECT_EQ(Service<Gameplay::UpgradeCurrencySystem>().Get(), before + pills);

    int banknotes = Service<Gameplay::HardCurrencySystem>().Get();
    Conquer(BanknoteZombie);
    Do("tap 6 7");
    Do("wait 0.5");
    EXPECT_EQ(Service<Gameplay::HardCurrencySystem>().Get(), banknotes + 1) << "a small drop on the first level";
}

TEST_F(ConquestFlowTests, AConqueredFactoryOpensWithItsButtonIntoAWorkingFactoryThatMines) {
    Do("ready");
    Count(Brennic::GlobalEventType::MineOpened);
    int number = ComponentAt<Gameplay::Mine>(Factory[0]).GetNumberOnLevel();
    Conquer(Factory[0]);
    Json opened = StateAt(Factory[0]);
    ASSERT_FALSE(opened.is_null());
    EXPECT_EQ(opened["type"], "Mine");
    EXPECT_FALSE(opened["active"].get<bool>()) << "an opened factory does not work yet";
    EXPECT_EQ(CellsOf(opened), std::set<Cell>(Factory.begin(), Factory.end()));
    EXPECT_EQ(counts[Brennic::GlobalEventType::MineOpened], 1);
    std::vector<Gameplay::CardType> cards = ComponentAt<Gameplay::BuildingOpeningCard>(Factory[0]).GetTypes();
    ASSERT_FALSE(cards.empty()) << "the first level's factory opens its card";
    auto& collection = Service<Gameplay::CardsController>();
    for (Gameplay::CardType card : cards) EXPECT_FALSE(collection.CardIsOpened(card));

    Do("click Activate 1 11");
    // Opening hands out its card at once, before the working factory's own controls have looked at it.
    for (Gameplay::CardType card : cards) EXPECT_TRUE(collection.CardIsOpened(card));
    Do("wait 0.5");
    Json working = StateAt(Factory[0]);
    EXPECT_EQ(working["type"], "Mine");
    EXPECT_TRUE(working["active"].get<bool>());
    EXPECT_FALSE(working["automated"].get<bool>());
    EXPECT_EQ(CellsOf(working), std::set<Cell>(Factory.begin(), Factory.end()));
    auto& mine = ComponentAt<Gameplay::Mine>(Factory[0]);
    EXPECT_EQ(mine.GetNumberOnLevel(), number) << "it keeps its place on the level";

    // It mines: a finished cycle waits for the player's collect.
    Do("wait " + std::to_string(mine.GetMiningDuration()));
    ASSERT_TRUE(mine.GetNeedManualGettingReward());
    Brennic::BigInteger coins = Service<Gameplay::SoftCurrencySystem>().Get();
    Do("click Collect 1 10");
    Do("wait 0.5");
    EXPECT_EQ(Service<Gameplay::SoftCurrencySystem>().Get(), coins + mine.GetIncome());
}

TEST_F(ConquestFlowTests, AConqueredBorderOpensOnlyOnceTheFactoriesBelowItWorkAndThenTheShelterTakesItsCells) {
    Do("ready");
    Count(Brennic::GlobalEventType::ThereAreInactiveMines);
    Conquer(FirstBorder);
    Json border = StateAt(FirstBorder);
    ASSERT_FALSE(border.is_null());
    EXPECT_EQ(border["type"], "Building");
    EXPECT_EQ(CellsOf(border), (std::set<Cell>{{2, 13}, {3, 13}, {4, 13}, {5, 13}, {6, 13}}))
        << "one opened border on all the closed one's cells";

    // The closed factory below holds it back, and so does the opened one until it works.
    Do("click Activate 2 13");
    Do("wait 0.5");
    EXPECT_EQ(counts[Brennic::GlobalEventType::ThereAreInactiveMines], 1);
    Do("click Button0");  // the notice that explains it
    Do("wait 0.5");
    EXPECT_EQ(StateAt(FirstBorder)["type"], "Building");
    Conquer(Factory[0]);
    Do("click Activate 2 13");
    Do("wait 0.5");
    EXPECT_EQ(counts[Brennic::GlobalEventType::ThereAreInactiveMines], 2) << "the button can be pressed again";
    Do("click Button0");
    Do("wait 0.5");
    EXPECT_EQ(StateAt(FirstBorder)["type"], "Building");

    Do("click Activate 1 11");
    Do("wait 0.5");
    int pills = Service<Gameplay::UpgradeCurrencySystem>().Get();
    Do("click Activate 2 13");
    Do("wait 1");
    EXPECT_EQ(counts[Brennic::GlobalEventType::ThereAreInactiveMines], 2);
    Json shelter = StateAt(FirstBorder);
    ASSERT_FALSE(shelter.is_null());
    EXPECT_EQ(shelter["type"], "Mine");
    std::set<Cell> cells;
    for (int row : {13, 14}) {
        for (int column = 2; column <= 6; ++column) cells.insert({column, row});
    }
    EXPECT_EQ(CellsOf(shelter), cells) << "the shelter takes the border's row and the one above";
    EXPECT_TRUE(StateAt({4, 3}).is_null()) << "and leaves its old place";
    EXPECT_GE(Service<Gameplay::UpgradeCurrencySystem>().Get(), pills + 10) << "the border's chest pays its Pills";
}

TEST_F(ConquestFlowTests, TheOpenedExitLoadsTheNextLevelOnceAndPastTheLastLevelTheLastIsPlayedAgain) {
    Do("ready");
    OpenFactory();
    Count(Brennic::GlobalEventType::NextLevelAvailable);
    Conquer(Exit);
    EXPECT_EQ(counts[Brennic::GlobalEventType::NextLevelAvailable], 1);
    Json exit = StateAt(Exit);
    ASSERT_FALSE(exit.is_null());
    EXPECT_EQ(exit["type"], "Building");
    EXPECT_EQ(CellsOf(exit).size(), 6u);

    // Two presses before the first has finished open it once: the player goes to level 2, not 3.
    Do("click Activate 3 28");
    auto* widgets = ObjectAt(Exit).GetComponent<Gameplay::EntityLayerBridge>()->GetUiLayerBridge();
    ASSERT_NE(widgets, nullptr);
    widgets->GetObject().GetComponent<Gameplay::BuildingActivatorButton>()->Activate();
    Do("wait 0.5");
    LetTheChestGo();
    Do("ready");
    EXPECT_EQ(Ask("state")["level"], 2);
    EXPECT_EQ(Service<Gameplay::LevelReference>().GetValue()->GetObject().GetName(), "Level02");

    Service<Gameplay::LevelProgress>().LoadLevel(9);
    Do("ready");
    ASSERT_EQ(Ask("state")["level"], 10);
    // Only that the last level repeats is proven here; the buttons were pressed on the first level.
    OpenEveryFactory(false);
    Gameplay::Level& level = *Service<Gameplay::LevelReference>().GetValue();
    Cell lastExit = CellOf(*level.GetLevelFinish());
    Conquer(lastExit);
    ObjectAt(lastExit)
        .GetComponent<Gameplay::EntityLayerBridge>()
        ->GetUiLayerBridge()
        ->GetObject()
        .GetComponent<Gameplay::BuildingActivatorButton>()
        ->Activate();
    Do("wait 0.5");
    LetTheChestGo();
    Do("ready");
    Json state = Ask("state");
    EXPECT_EQ(state["level"], 10) << "the last level is played again";
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(ConquestFlowTests, ABuildingOpensOnceHoweverOftenItIsAskedAndARestoredOpeningHandsOutNothing) {
    Do("ready");
    auto& collection = Service<Gameplay::CardsController>();
    Conquer(Factory[0]);
    std::vector<Gameplay::CardType> cards = ComponentAt<Gameplay::BuildingOpeningCard>(Factory[0]).GetTypes();
    ASSERT_FALSE(cards.empty());
    auto& opened = ComponentAt<Gameplay::PreopenMine>(Factory[0]);
    // As a restore reopens it, then a tap while it opens. The working factory's template is loaded already, so it
    // stands at once; its own controls look at its card only frames later.
    (void)opened.ActivateTask(true);
    (void)opened.ActivateTask(false);
    auto* working = ObjectAt(Factory[0]).GetComponent<Gameplay::Mine>();
    ASSERT_NE(working, nullptr);
    ASSERT_TRUE(working->GetState()->IsActive());
    for (Gameplay::CardType card : cards) EXPECT_FALSE(collection.CardIsOpened(card)) << "no card handed out";
    Do("wait 0.5");
    int factories = 0;
    for (const auto& mine : Service<Gameplay::LevelReference>().GetValue()->GetMines()) factories += mine ? 1 : 0;
    EXPECT_EQ(factories, 2) << "the shelter and one working factory";

    // A border asked twice at once opens once: the shelter moves once and its chest is paid once.
    auto& pills = Service<Gameplay::UpgradeCurrencySystem>();
    int before = pills.Get();
    Conquer(FirstBorder);
    auto& border = ComponentAt<Gameplay::PreopenBorder>(FirstBorder);
    (void)border.ActivateTask(false);
    (void)border.ActivateTask(false);
    Do("wait 1");
    EXPECT_EQ(StateAt(FirstBorder)["type"], "Mine");
    EXPECT_GE(pills.Get(), before + 10) << "its first chest gives 10 to 20 Pills";
    EXPECT_LE(pills.Get(), before + 20);

    // The next border reopened by a restore moves the shelter and pays no chest.
    before = pills.Get();
    Conquer(SecondBorder);
    (void)ComponentAt<Gameplay::PreopenBorder>(SecondBorder).ActivateTask(true);
    Do("wait 1");
    EXPECT_EQ(StateAt(SecondBorder)["type"], "Mine");
    EXPECT_EQ(pills.Get(), before);
}

TEST_F(ConquestFlowTests, AConquestRunsItsFlowOnceWhateverAsksForItAgain) {
    Do("ready");
    Engine::SceneObject& zombie = ObjectAt(PillsZombie);
    auto& flow = *zombie.GetComponent<Gameplay::BasePostCombatController>();
    auto& health = *zombie.GetComponent<Gameplay::Health>();
    health.SetCurrentValue(0);
    health.SetCurrentValue(0);
    (void)flow.PostMiningProcessBeginTask();
    Do("wait 0.5");
    int pickUps = 0;
    for (const auto& child : Service<Gameplay::LevelGrid>()
                                 .GetLevelCellByCoordinate({PillsZombie.first, PillsZombie.second})
                                 .GetObject()
                                 .GetChildren()) {
        pickUps += child->GetComponent<Gameplay::RewardEntity>() ? 1 : 0;
    }
    EXPECT_EQ(pickUps, 1);
    EXPECT_EQ(StateAt(PillsZombie)["type"], "Reward");
}

}  // namespace
}  // namespace Testing
