/*
 * Runs factories through mining cycles, collection, automation, upgrades and time away, and checks
 * the coin and pill balances, the events raised and the rewards shown on screen. Tests drive a
 * factory by hand: MakeFactory starts one, TickFrom sets its timer close to a threshold and ticks
 * it once, and GetReward collects a full cycle. Balances are held by systems outside the factory,
 * so tests compare them with a reading taken beforehand instead of expecting absolute amounts. The
 * fixture checks for reported errors as each test ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/MineRequiredCard.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/Level.h"
#include "field/level/LevelFixture.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/mines/SpecialResource.h"
#include "framework/resources/ResourceType.h"
#include "framework/resources/ResourcesSystem.h"
#include "ui/rewards/RewardAnimationRig.h"

namespace Gameplay::Testing {

namespace {

// templates/factory: active, manual, Water, which mines 7 coins a tier in the first band; the first factory of the
// level mines 10-second cycles, the third 60-second ones.
class MineTests : public LevelFixture {
protected:
    void SetUp() override {
        Start();
        MakeLevelWithGrid();
    }
    void TearDown() override { ExpectNoErrors(); }

    // A started factory of `tier`.
    Mine& MakeFactory(int tier = 1, int numberOnLevel = 0) {
        // Tier and number are set between placing and the frame that starts the factory, so it
        // starts with both in place. The number picks the cycle length: 0 gives 10 seconds, 2
        // gives 60. The spot is fixed, so two factories made here overlap.
        Engine::SceneObject& object = Place("templates/factory", {2.5f, 0, 4.5f});
        object.GetComponent<Entity>()->SetTier(tier);
        Mine& mine = *object.GetComponent<Mine>();
        mine.SetNumberOnLevel(numberOnLevel);
        _app.RunFrames(1);
        return mine;
    }

    // One tick in a frame that carries the timer from `timer` on by one frame step.
    void TickFrom(Mine& mine, float timer) {
        // The frame has to run between setting the timer and ticking, because it supplies the step
        // that Tick adds. The tests count on a step of at least 0.01 s and less than 0.1 s: 9.99
        // must reach 10, while 8.9 must stay below the cart's threshold of 9.
        mine.SetTimer(timer);
        _app.RunFrames(1);
        mine.Tick();
    }

    // The count texts of the reward flights on the screen now.
    [[nodiscard]] std::vector<std::string> FlightCounts() {
        // Counts are read from the text on the elements, so a test sees what is displayed and not
        // the amount handed to the animation.
        std::vector<std::string> counts;
        for (RewardElement* element : rewardAnimations.ShownElements())
            counts.push_back(element->GetObject().FindChild("Count")->GetComponent<Engine::Text>()->GetText());
        return counts;
    }
    // The texts of the grade labels on the screen now.
    [[nodiscard]] std::vector<std::string> LabelTexts() {
        std::vector<std::string> texts;
        for (GradeAnimationElement* label : rewardAnimations.ShownLabels())
            texts.push_back(label->GetObject().FindChild("Movable/Text")->GetComponent<Engine::Text>()->GetText());
        return texts;
    }

    [[nodiscard]] Brennic::BigInteger Coins() { return Get<SoftCurrencySystem>().Get(); }
    // A tally kept apart from the spendable balance; collecting a reward must raise both.
    [[nodiscard]] Brennic::BigInteger CoinsEarned() { return Get<SoftCurrencySystem>().GetTotal(); }
    [[nodiscard]] int Pills() { return Get<UpgradeCurrencySystem>().Get(); }
};

TEST_F(MineTests, AManualFactoryAnnouncesAFullCycleOnceAndHaltsUntilCollected) {
    Mine& mine = MakeFactory();
    int announced = 0;
    mine.OnIncome.Subscribe([&] { ++announced; });
    TickFrom(mine, 9.99f);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(mine.GetNeedManualGettingReward());
    // The halted value is remembered instead of being compared with 10, since the last step may
    // carry the timer a little past the end of the cycle. Five more ticks must neither move it nor
    // announce again.
    float halted = mine.GetTimer();
    for (int i = 0; i < 5; ++i) {
        _app.RunFrames(1);
        mine.Tick();
    }
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(mine.GetTimer(), halted);
    EXPECT_EQ(mine.GetProgress(), 1.0f);

    Brennic::BigInteger coins = Coins();
    Brennic::BigInteger earned = CoinsEarned();
    // Tier 1 earns 7 * 1 coins with no band multiplier at work. Collecting also clears the waiting
    // flag and returns the timer to 0, so the next cycle can run.
    mine.GetReward({0, 0, 4.5f}, true);
    EXPECT_EQ(Coins() - coins, 7);
    EXPECT_EQ(CoinsEarned() - earned, 7);
    EXPECT_FALSE(mine.GetNeedManualGettingReward());
    EXPECT_EQ(mine.GetTimer(), 0.0f);
}

TEST_F(MineTests, AnAutomatedFactoryPaysEachCycleAndAutomatingAFullOnePaysItsWaitingCycle) {
    Mine& mine = MakeFactory(2);
    TickFrom(mine, 9.99f);
    ASSERT_TRUE(mine.GetNeedManualGettingReward());
    int changes = 0;
    mine.OnStateChange.Subscribe([&] { ++changes; });

    Brennic::BigInteger coins = Coins();
    // The waiting cycle, 7 * 2 = 14 coins, is paid by the switch itself, with no tick in between.
    mine.GetState()->SetAutomated(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Coins() - coins, 14);
    EXPECT_FALSE(mine.GetNeedManualGettingReward());

    TickFrom(mine, 5.0f);
    EXPECT_EQ(Coins() - coins, 14) << "mid-cycle";
    // The reading in coins dates from before the switch, so 28 means two cycles of 14. The timer
    // ends at exactly 0: whatever the step ran past the cycle's end is not carried into the next
    // one.
    TickFrom(mine, 9.995f);
    EXPECT_EQ(Coins() - coins, 28);
    EXPECT_EQ(mine.GetTimer(), 0.0f);
}

TEST_F(MineTests, AnInactiveFactoryNeitherMinesNorPays) {
    Engine::SceneObject& closed = Place("templates/closed-factory", {-2.5f, 0, 4.5f});
    _app.RunFrames(1);
    Mine& mine = *closed.GetComponent<Mine>();
    int announced = 0;
    mine.OnIncome.Subscribe([&] { ++announced; });
    TickFrom(mine, 9.99f);
    // Exact equality with the value set means that even one frame step added by an inactive
    // factory would fail here.
    EXPECT_EQ(mine.GetTimer(), 9.99f);
    EXPECT_EQ(announced, 0);
}

TEST_F(MineTests, AnUpgradeIntoANewBandPaysPillsOnceAndTellsHowManyTimesTheBandMultiplies) {
    Mine& mine = MakeFactory(8);
    Get<SoftCurrencySystem>().Add(1000);
    std::vector<Brennic::BigInteger> multipliers;
    mine.OnMultiplierChange.Subscribe([&](const Brennic::BigInteger& m) { multipliers.push_back(m); });
    Entity& entity = *mine.GetObject().GetComponent<Entity>();
    Brennic::BigInteger coins = Coins();
    int pills = Pills();

    // Tier 8 plus 3 is 11, which lies in the next band, where income is tripled: 7 * 11 * 3 = 231
    // coins a cycle. The price covers the whole purchase, so 100 is taken once, not for each of
    // the three tiers.
    mine.Upgrade(3, 100, {0, 0, 4.5f});
    EXPECT_EQ(entity.GetTier(), 11);
    EXPECT_EQ(coins - Coins(), 100);
    EXPECT_EQ(Pills() - pills, 5);
    EXPECT_EQ(multipliers, std::vector<Brennic::BigInteger>{3});
    EXPECT_EQ(mine.GetIncome(), 7 * 11 * 3);

    mine.Upgrade(2, 10, {0, 0, 4.5f});
    EXPECT_EQ(entity.GetTier(), 13);
    EXPECT_EQ(Pills() - pills, 5) << "within a band nothing is paid";
    EXPECT_EQ(multipliers.size(), 1u);

    // Into the last band, past which the balance lists none: it pays as any other.
    mine.Upgrade(100, 10, {0, 0, 4.5f});
    EXPECT_EQ(entity.GetTier(), 25) << "kept at the highest tier";
    // Going from 13 to 25 enters one further band, which adds a single payment of 5 to the earlier
    // 5.
    EXPECT_EQ(Pills() - pills, 10);
    EXPECT_EQ(multipliers, (std::vector<Brennic::BigInteger>{3, 3}));
    // At the highest tier there is no band left to enter, so a further upgrade changes neither
    // tier nor pills.
    mine.Upgrade(1, 10, {0, 0, 4.5f});
    EXPECT_EQ(entity.GetTier(), 25);
    EXPECT_EQ(Pills() - pills, 10);
}

TEST_F(MineTests, ACollectFliesTheCoinsFromWhereTheyWereCollectedAndAnAutomaticPaymentShowsNothing) {
    Mine& mine = MakeFactory(3);
    TickFrom(mine, 9.99f);
    // This collect also empties the waiting cycle, so that TickFrom can fill a second one to be
    // collected with the display on.
    mine.GetReward({0, 0, 0}, false);
    _app.RunFrames(1);
    EXPECT_TRUE(FlightCounts().empty());

    TickFrom(mine, 9.99f);
    const glm::vec3 target(2.5f, 0, 4.5f);
    mine.GetReward(target, true);
    _app.RunFrames(1);
    EXPECT_EQ(FlightCounts(), std::vector<std::string>{"21"});
    Engine::SceneObject& element = rewardAnimations.ShownElements()[0]->GetObject();
    // The collect position is in the world and the flight is on the screen, so the target is
    // projected through the rig's camera before comparing. The position is read one frame after
    // the collect, within half a unit.
    glm::vec2 expected(rewardAnimations.camera->WorldToScreenPoint(target));
    EXPECT_NEAR(element.GetTransform().GetPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(element.GetTransform().GetPosition().y, expected.y, 0.5f);
}

TEST_F(MineTests, AnUpgradeIntoANewBandShowsTheMultiplierFirstAndFliesThePillsOnceTheLabelHasShown) {
    Mine& mine = MakeFactory(8);
    Get<SoftCurrencySystem>().Add(1000);
    mine.Upgrade(3, 100, {2.5f, 0, 4.5f});
    _app.RunFrames(1);
    EXPECT_EQ(LabelTexts(), std::vector<std::string>{"x3"});
    // One frame plus 0.5 s still falls short of the 0.6 s; another 0.15 s brings it to about 0.65
    // s, and the flight appears.
    _app.RunSeconds(0.5);
    EXPECT_TRUE(FlightCounts().empty()) << "the Pills wait for the label's show time, 0.6 s";
    _app.RunSeconds(0.15);
    EXPECT_EQ(FlightCounts(), std::vector<std::string>{"5"});
    EXPECT_EQ(rewardAnimations.ShownElements()[0]->GetImages()[0]->GetSprite(), "sprites/pill");

    // Three seconds let the first label and flight finish. Without the wait, their leftovers could
    // fill the lists that are expected to be empty below.
    _app.RunSeconds(3);
    mine.Upgrade(2, 10, {2.5f, 0, 4.5f});
    _app.RunSeconds(1);
    EXPECT_TRUE(LabelTexts().empty()) << "within a band nothing shows";
    EXPECT_TRUE(FlightCounts().empty());
}

TEST_F(MineTests, AFactoryRestoredAtAHigherTierPaysPillsOnlyWhenAnUpgradeCrossesIntoTheNextBand) {
    // Started at its template's tier, then given the saved one, as the restore does.
    Mine& mine = MakeFactory(1);
    Entity& entity = *mine.GetObject().GetComponent<Entity>();
    // The tier changes after the start on purpose: a factory that remembered the band it started
    // in, that of tier 1, would take 12 to 13 for a crossing and pay. The band left behind has to
    // come from the tier held just before the upgrade.
    entity.SetTier(12);
    Get<SoftCurrencySystem>().Add(1000);
    std::vector<Brennic::BigInteger> multipliers;
    mine.OnMultiplierChange.Subscribe([&](const Brennic::BigInteger& m) { multipliers.push_back(m); });
    int pills = Pills();

    mine.Upgrade(1, 10, {0, 0, 4.5f});
    EXPECT_EQ(entity.GetTier(), 13);
    EXPECT_EQ(Pills(), pills) << "13 lies in the band of 12";
    EXPECT_TRUE(multipliers.empty());
    _app.RunFrames(1);
    EXPECT_TRUE(LabelTexts().empty());

    // 13 plus 7 is 20, which lies in the next band, so this upgrade pays the 5 pills and shows the
    // label.
    mine.Upgrade(7, 10, {0, 0, 4.5f});
    EXPECT_EQ(entity.GetTier(), 20);
    EXPECT_EQ(Pills() - pills, 5);
    EXPECT_EQ(multipliers, std::vector<Brennic::BigInteger>{3});
    _app.RunFrames(1);
    EXPECT_EQ(LabelTexts(), std::vector<std::string>{"x3"});
}

TEST_F(MineTests, TheCartRollsOutPastNineTenthsOfTheCycleAndBackInWhenTheCycleIsPaid) {
    // The files have to be written before Place loads the template. The controller has a single
    // state and no transitions, because the test reads the Show flag and not a pose.
    WriteContent("animations/clips/still.json", R"({"length": 0.5, "loop": true})");
    WriteContent("animations/cart.json", R"({"parameters": [{"name": "Show", "type": "Bool"}],
        "states": [{"name": "Parked", "clip": "animations/clips/still"}]})");
    WriteContent("templates/factory-with-cart.json", GridObjectTemplate("Mine", {2, 2}, {0, 0}, R"({"type": "Mine"},
                    {"type": "MineState", "_isActive": true}, {"type": "SpecialResource", "Type": "Water"},
                    {"type": "MineRequiredCard", "Type": "Water"}, {"type": "BuildingOpeningCard"})",
                                                                        R"({"name": "Cart", "components": [
                    {"type": "Animator", "controller": "animations/cart"},
                    {"type": "TrolleyAnimator", "_animator": "Cart"}]})"));
    Engine::SceneObject& object = Place("templates/factory-with-cart", {2.5f, 0, 4.5f});
    _app.RunFrames(1);
    Mine& mine = *object.GetComponent<Mine>();
    Engine::Animator& cart = *object.FindChild("Cart")->GetComponent<Engine::Animator>();

    // Nine tenths of a 10-second cycle is 9 s: one step from 8.9 stays below it, while 9.05 is
    // already past it.
    TickFrom(mine, 8.9f);
    EXPECT_FALSE(cart.GetBool("Show"));
    TickFrom(mine, 9.05f);
    EXPECT_TRUE(cart.GetBool("Show"));
    TickFrom(mine, 9.99f);
    ASSERT_TRUE(mine.GetNeedManualGettingReward());
    mine.Tick();
    EXPECT_TRUE(cart.GetBool("Show")) << "it stays out while the cycle waits";
    // No tick follows the collect, so the payment itself must bring the cart back in.
    mine.GetReward({2.5f, 0, 4.5f}, true);
    EXPECT_FALSE(cart.GetBool("Show"));
}

TEST_F(MineTests, AnUpgradeTheCoinsDoNotCoverChangesNothing) {
    Mine& mine = MakeFactory(4);
    Entity& entity = *mine.GetObject().GetComponent<Entity>();
    Brennic::BigInteger coins = Coins();
    // One coin more than the balance is refused. So is a negative price, which would otherwise add
    // 5 coins when subtracted.
    mine.Upgrade(1, coins + 1, {0, 0, 0});
    mine.Upgrade(1, -5, {0, 0, 0});
    EXPECT_EQ(entity.GetTier(), 4);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(MineTests, TimeAwayBecomesWholeCyclesForAnAutomatedFactoryAndARunningTimerForAManualOne) {
    Mine& automated = MakeFactory(1, 2);  // 60-second cycles
    automated.GetState()->SetAutomated(true);
    // 125 s is 2 * 60 + 5: two cycles are returned as 14 coins and the remaining 5 s stay in the
    // timer.
    EXPECT_EQ(automated.SimulateTime(125.0), 14) << "two cycles of 7";
    EXPECT_EQ(automated.GetTimer(), 5.0f);
    automated.SetTimer(0);
    EXPECT_EQ(automated.SimulateTime(2.5), 0);
    EXPECT_EQ(automated.GetTimer(), 2.0f) << "2.5 seconds count as 2, halves to even";
    // A zero or negative span earns nothing and leaves the timer at its 2 seconds; time is never
    // taken back from it.
    EXPECT_EQ(automated.SimulateTime(0), 0);
    EXPECT_EQ(automated.SimulateTime(-30), 0);
    EXPECT_EQ(automated.GetTimer(), 2.0f);

    Mine& manual = MakeFactory(1, 0);  // 10-second cycles
    int announced = 0;
    manual.OnIncome.Subscribe([&] { ++announced; });
    // A manual factory earns nothing while away, and its time is neither rounded nor split into
    // cycles: the timer takes the full 30.5 s, though that is over three cycles long. The next
    // tick still announces one cycle, not three.
    EXPECT_EQ(manual.SimulateTime(30.5), 0);
    EXPECT_EQ(manual.GetTimer(), 30.5f);
    _app.RunFrames(1);
    manual.Tick();
    EXPECT_EQ(announced, 1) << "the next tick finds the cycle waiting";
}

TEST_F(MineTests, TenYearsAwayCountEveryCycleAndACycleThatWouldTakeCoinsEarnsNothing) {
    // With years of 365 days this is 315,360,000 s, or 5,256,000 cycles of 60 s. A float of that
    // size moves in steps of 32, so the extra 30 s come out right only if the sum is done in
    // double.
    constexpr double TenYears = 10 * 365 * 24 * 3600.0;
    Mine& automated = MakeFactory(1, 2);  // 60-second cycles
    automated.GetState()->SetAutomated(true);
    EXPECT_EQ(automated.SimulateTime(TenYears + 30), Brennic::BigInteger(7) * 5'256'000);
    EXPECT_EQ(automated.GetTimer(), 30.0f);

    // The replaced balance keeps 60 s for the third factory but gives Water an income of -7 with a
    // multiplier of 1 at tiers 1 to 25. Two cycles would come to -14; the result is held at 0,
    // while the timer still keeps the 5 s left over.
    mineBalanceSettings = ReadSettings<MineBalanceSettings>(R"({"DurationOfExtraction": [10.0, 20.0, 60.0],
        "MaxTier": 25, "_incomes": [{"Type": "Water", "Income": "-7"}],
        "_multipliers": [{"Type": "Water", "_elementsByTier": [{"Tier": [1, 25], "MultiplierValue": "1"}]}]})");
    automated.SetTimer(0);
    EXPECT_EQ(automated.SimulateTime(125.0), 0);
    EXPECT_EQ(automated.GetTimer(), 5.0f) << "the time still counts";
}

TEST_F(MineTests, AFactoryWhoseIncomeCannotBeWorkedOutPaysNothingAndGoesOn) {
    Mine& mine = MakeFactory();
    // The factory started with Water, so an income of 0 right after the change shows that the
    // resource type is looked up when the income is asked for. Earning nothing must not stall the
    // factory: the cycle still ends and the timer returns to 0.
    mine.GetObject().GetComponent<SpecialResource>()->SetType(SpecialResourceType::Food);
    EXPECT_EQ(mine.GetIncome(), 0);
    mine.GetState()->SetAutomated(true);
    Brennic::BigInteger coins = Coins();
    TickFrom(mine, 9.99f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(mine.GetTimer(), 0.0f);
}

TEST_F(MineTests, AFactoryJoinsItsLevelsListWhenItStartsAndLeavesItWhenDestroyed) {
    Level& level = *Get<LevelReference>().GetValue();
    Mine& first = MakeFactory();
    Mine& second = MakeFactory();
    ASSERT_EQ(level.GetMines().size(), 2u);
    EXPECT_EQ(level.GetMines()[0].Get(), &first);
    EXPECT_EQ(level.GetMines()[1].Get(), &second);
    // The list is read after a frame, which lets the destruction take effect. From then on the
    // reference first is dead, so the checks use second.
    first.GetObject().Destroy();
    _app.RunFrames(1);
    ASSERT_EQ(level.GetMines().size(), 1u);
    EXPECT_EQ(level.GetMines()[0].Get(), &second);
}

TEST_F(MineTests, TheFactoryMadeFromParametersStandsOnItsCellsUnmovedUnderTheLevel) {
    MineParams params;
    params.Template = TemplateRef("templates/factory").LoadNow();
    // The cells are given row by row, but the grid lists them column by column, hence the
    // different order expected below. Position x -1.5 lies midway between columns 2 and 3, and z
    // 4.5 between rows 4 and 5.
    params.LevelCells = {&Cell(2, 4), &Cell(3, 4), &Cell(2, 5), &Cell(3, 5)};
    params.Position = {-1.5f, 0, 4.5f};
    params.SpecialResourceType = SpecialResourceType::Fuel;
    params.NumberOnLevel = 2;
    params.NeededCardType = CardType::Fuel;
    params.NeededCardTier = 3;
    params.OpenedCardTypes = {CardType::Rock};
    // No frame runs between Create and the checks, so Create itself must have set the parent, the
    // cells and the component values.
    Mine& mine = *Get<Engine::Factory<Mine, MineParams>>().Create(params);
    Engine::SceneObject& object = mine.GetObject();

    EXPECT_EQ(object.GetParent(), &Get<LevelReference>().GetValue()->GetObject());
    EXPECT_EQ(object.GetTransform().GetPosition(), params.Position);
    EXPECT_EQ(Coordinates(Get<LevelGrid>().GetCellsWhereObjectIsLocated(&object)),
              (std::vector<glm::ivec2>{{2, 4}, {2, 5}, {3, 4}, {3, 5}}));
    EXPECT_EQ(object.GetComponent<SpecialResource>()->GetType(), SpecialResourceType::Fuel);
    EXPECT_EQ(object.GetComponent<MineRequiredCard>()->GetType(), CardType::Fuel);
    // The parameters ask for tier 3, yet the card reads 1: the needed type reaches the card, the
    // needed tier does not.
    EXPECT_EQ(object.GetComponent<MineRequiredCard>()->GetTier(), 1) << "the template's tier";
    EXPECT_EQ(object.GetComponent<BuildingOpeningCard>()->GetTypes(), std::vector<CardType>{CardType::Rock});
    EXPECT_EQ(mine.GetNumberOnLevel(), 2);
    // Number 2 selects the third duration, 60 s, counting from 0.
    EXPECT_EQ(mine.GetMiningDuration(), 60.0f);
}

}  // namespace

}  // namespace Gameplay::Testing
