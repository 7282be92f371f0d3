/*
 * Gives chests of each kind and checks what they draw, grant and announce. `GiveChest` returns a
 * task: without purchase it finishes inside the call, while a paid chest raises
 * `OnNeedPurchaseChest` and then waits over frames until `SetResult` supplies the answer. A grant
 * adds to the Pills and the card collection and raises `OnChestRewarded`, and the fixture records
 * both events. Random draws are repeated over many fixed seeds, so the tests can demand that each
 * possible outcome turns up.
 */
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/cards/CardServicesFixture.h"
#include "data/chests/ChestData.h"
#include "engine/app/Application.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Enough draws to see each outcome, and the same ones on each run. With 11 evenly drawn values,
// the chance that a given one is missing after 300 draws is (10/11)^300, far below one in a
// billion. A much smaller number could make the range checks fail.
constexpr int Seeds = 300;

class ChestControllerTests : public CardServicesFixture {
protected:
    // Also called directly by a test that needs a fresh run, since a new run has a new controller
    // without these subscriptions.
    void SetUp() override {
        Start();
        GetChests().OnChestRewarded.Subscribe([this](const ChestData& chest) { rewarded.push_back(chest); });
        GetChests().OnNeedPurchaseChest.Subscribe(
            [this](ChestType type, int cost) { purchases.emplace_back(type, cost); });
    }

    [[nodiscard]] ChestController& GetChests() { return Get<ChestController>(); }

    // Runs a chest without purchase, which ends within the call.
    bool GiveAtOnce(ChestType type) {
        Engine::Task<bool> task = GetChests().GiveChest(type, false, 0);
        EXPECT_TRUE(task.IsDone());
        // The expectation above records a failure but does not stop, so the result is read only
        // from a finished task.
        return task.IsDone() && task.GetResult();
    }

    // Copies of the granted chests in order, which stay valid after the event that delivered them.
    std::vector<ChestData> rewarded;
    // The type and price of each purchase request, in order.
    std::vector<std::pair<ChestType, int>> purchases;
};

TEST_F(ChestControllerTests, PillsAreDrawnOverTheWholeRangeAndAFixedCountIsAlwaysGranted) {
    GetCards().OpenCard(CardType::Water);
    std::set<int> pillsSeen;
    int pillsGranted = 0;
    for (int seed = 1; seed <= Seeds; ++seed) {
        // Seeding before each chest makes its draw depend on this seed alone and not on the chests
        // before it.
        _app.Get().GetRandom().SetSeed(static_cast<uint64_t>(seed));
        ASSERT_TRUE(GiveAtOnce(ChestType::Chest1));
        const ChestData& chest = rewarded.back();
        EXPECT_EQ(chest.GetType(), ChestType::Chest1);
        pillsSeen.insert(chest.GetUpgradeCurrencyCount());
        pillsGranted += chest.GetUpgradeCurrencyCount();
        EXPECT_THAT(chest.GetCards(), ElementsAre(Pair(CardType::Water, 2)));
    }
    // Lowest 10, highest 20 and 11 distinct values together prove that each whole number is drawn,
    // both ends included.
    EXPECT_EQ(*pillsSeen.begin(), 10);
    EXPECT_EQ(*pillsSeen.rbegin(), 20);
    EXPECT_EQ(pillsSeen.size(), 11u);
    EXPECT_EQ(GetPills().Get(), pillsGranted);
    EXPECT_EQ(GetCards().GetCardData(CardType::Water)->CurrentNumber, 2 * Seeds);
    EXPECT_THAT(purchases, IsEmpty());
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

// The rarity falls back one step at a time, Epic, Rare, Uncommon, Common, and stops at the first
// that has an opened card. Cards of lower rarity are then left out: with Water and Rock open, Rock
// is given over all the seeds and Water not once.
TEST_F(ChestControllerTests, ASlotDrawsFromTheNearestRarityAtOrBelowItsOwnThatHasOpenedCards) {
    struct Case {
        const char* name;
        std::vector<CardType> opened;
        std::set<CardType> drawn;  // every card the Epic slot may give, each seen over the seeds
    };
    const Case cases[] = {
        {"Epic cards",
         {CardType::Water, CardType::Metal, CardType::Food, CardType::Ammunition},
         {CardType::Metal, CardType::Ammunition}},
        {"Rare ones below", {CardType::Water, CardType::Rock}, {CardType::Rock}},
        {"no Epic or Rare: Uncommon",
         {CardType::Water, CardType::Food, CardType::PowerPlant},
         {CardType::Food, CardType::PowerPlant}},
        {"only Common", {CardType::Water, CardType::Shelter}, {CardType::Water, CardType::Shelter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case in a run of its own, over an empty collection.
        Restart();
        // The file must go between the restart and the new start, or the cards of the previous
        // case would be loaded again.
        CardsData::Delete();
        SetUp();
        rewarded.clear();
        GetCards().NeedOpenCards(c.opened);
        std::set<CardType> drawn;
        std::set<int> counts;
        for (int seed = 1; seed <= Seeds; ++seed) {
            _app.Get().GetRandom().SetSeed(static_cast<uint64_t>(seed));
            ASSERT_TRUE(GiveAtOnce(ChestType::Chest2));
            // Asserted, not just expected, because the lines below index the first entry.
            ASSERT_EQ(rewarded.back().GetCards().size(), 1u);
            drawn.insert(rewarded.back().GetCards()[0].first);
            counts.insert(rewarded.back().GetCards()[0].second);
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
    }
}

// An empty collection is not a failure: the task still gives true and the reward is still
// announced. The chest does not open a card in order to have one to give.
TEST_F(ChestControllerTests, WithoutOpenedCardsAChestGrantsItsPillsAndAnEmptyCardList) {
    EXPECT_TRUE(GiveAtOnce(ChestType::Chest2));
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_THAT(rewarded[0].GetCards(), IsEmpty());
    EXPECT_EQ(rewarded[0].GetUpgradeCurrencyCount(), 5);
    EXPECT_EQ(GetPills().Get(), 5);
    EXPECT_THAT(GetCards().GetAllOpenedCards(), IsEmpty());
}

TEST_F(ChestControllerTests, AChestWithoutASettingsRowGivesNothing) {
    GetCards().OpenCard(CardType::Water);
    EXPECT_FALSE(GiveAtOnce(ChestType::Chest5));
    // Even a paid chest ends within the call here: the missing row is noticed before the player is
    // asked to buy.
    Engine::Task<bool> paid = GetChests().GiveChest(ChestType::None, true, 10);
    EXPECT_TRUE(paid.IsDone());
    EXPECT_FALSE(paid.GetResult());
    EXPECT_THAT(rewarded, IsEmpty());
    EXPECT_THAT(purchases, IsEmpty());
    EXPECT_EQ(GetPills().Get(), 0);
}

TEST_F(ChestControllerTests, TwoSlotsThatDrawTheSameCardMakeOneEntryWithTheCountsSummed) {
    GetCards().OpenCard(CardType::Water);
    // With Water alone open, both slots must draw it.
    EXPECT_TRUE(GiveAtOnce(ChestType::Chest3));
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_THAT(rewarded[0].GetCards(), ElementsAre(Pair(CardType::Water, 2)));
    EXPECT_EQ(GetCards().GetCardData(CardType::Water)->CurrentNumber, 2);

    // Rock appears twice, 1 + 2 = 3, and keeps the place of its first appearance, ahead of Water.
    const ChestData::Card drawn[] = {{CardType::Rock, 1}, {CardType::Water, 4}, {CardType::Rock, 2}};
    ChestData chest(3, drawn, ChestType::Chest3);
    EXPECT_THAT(chest.GetCards(), ElementsAre(Pair(CardType::Rock, 3), Pair(CardType::Water, 4)));
    EXPECT_THAT(ChestData(0, {}, ChestType::Chest1).GetCards(), IsEmpty());
}

TEST_F(ChestControllerTests, APaidChestWaitsForTheAnswerAndIsGrantedOnlyWhenBought) {
    GetCards().OpenCard(CardType::Water);
    for (bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "bought" : "declined");
        rewarded.clear();
        purchases.clear();
        // The balance carries over from the bought pass to the declined one, so each is compared
        // with its own start.
        int pillsBefore = GetPills().Get();
        Engine::Task<bool> task = GetChests().GiveChest(ChestType::Chest1, true, 25);
        // The request has been raised by the time `GiveChest` returns, before any frame runs.
        EXPECT_THAT(purchases, ElementsAre(Pair(ChestType::Chest1, 25)));
        _app.RunFrames(5);
        EXPECT_FALSE(task.IsDone());
        EXPECT_THAT(rewarded, IsEmpty());

        GetChests().SetResult(buy);
        _app.RunFrames(1);
        ASSERT_TRUE(task.IsDone());
        EXPECT_EQ(task.GetResult(), buy);
        // The answer is used up by the chest it settles. Left in place, it would decide the next
        // paid chest without asking.
        EXPECT_EQ(GetChests().GetResult(), std::nullopt);
        EXPECT_EQ(rewarded.size(), buy ? 1u : 0u);
        // Chest1 holds 10 to 20 Pills and the price is 25, so a higher balance also shows that the
        // price is not taken from the Pills.
        EXPECT_EQ(GetPills().Get() > pillsBefore, buy);
    }
    EXPECT_EQ(GetCards().GetCardData(CardType::Water)->CurrentNumber, 2);
}

TEST_F(ChestControllerTests, AGrantWithoutPurchaseLeavesTheAnswerOfAWaitingPaidChestAlone) {
    GetCards().OpenCard(CardType::Water);
    Engine::Task<bool> paid = GetChests().GiveChest(ChestType::Chest1, true, 25);
    _app.RunFrames(1);

    // The player declines, and before the paid chest sees it a pick-up on the grid opens its chest.
    GetChests().SetResult(false);
    EXPECT_TRUE(GiveAtOnce(ChestType::Chest4));
    // The free grant neither uses nor clears the pending answer, which is still there for the paid
    // chest on the next frame.
    EXPECT_EQ(GetChests().GetResult(), std::optional<bool>(false));
    _app.RunFrames(1);
    ASSERT_TRUE(paid.IsDone());
    EXPECT_FALSE(paid.GetResult());
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0].GetType(), ChestType::Chest4);
    // All 7 come from Chest4, as the declined chest adds nothing.
    EXPECT_EQ(GetPills().Get(), 7);

    // A free grant while the paid chest waits for an answer not given yet: the paid chest keeps waiting.
    Engine::Task<bool> next = GetChests().GiveChest(ChestType::Chest1, true, 25);
    EXPECT_TRUE(GiveAtOnce(ChestType::Chest4));
    _app.RunFrames(3);
    EXPECT_FALSE(next.IsDone());
    GetChests().SetResult(true);
    _app.RunFrames(1);
    ASSERT_TRUE(next.IsDone());
    EXPECT_TRUE(next.GetResult());
}

}  // namespace
}  // namespace Gameplay::Testing
