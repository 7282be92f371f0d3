/*
 * Drives the card service through whole application runs and checks what it holds in memory, what
 * it has written to the cards file and what it has spent in Pills. State laid down before `Start`
 * (stored cards, the `UpgradeCurrency` preference) is what the new run loads, so a test that
 * replaces it during a run calls `Restart` first and then `Start`. The `OnCardsChanged` handler
 * reads the file back, so the recorded history shows both how many writes happened and what each
 * contained. Costs come from settings rows chosen by a card's rarity and the tier to be reached.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/CardServicesFixture.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Copies the raw bytes, with no line-end or whitespace handling. A file that cannot be opened
    // gives an empty string, the same as an empty file.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class CardsControllerTests : public CardServicesFixture {
protected:
    // The collection in the file at each `OnCardsChanged`.
    void WatchWrites() {
        // The file is read while the event is being raised, so a change announced before it was
        // saved would show up here as the old collection. Subscribe after `Start`, or the events
        // of that start are recorded too.
        GetCards().OnCardsChanged.Subscribe([this] { writes.push_back(ReadStoredCards()); });
    }

    // One entry per event, oldest first. It belongs to the fixture and outlives a restart, so a
    // test that runs several cases must clear it.
    std::vector<std::vector<CardsDataElement>> writes;
};

TEST_F(CardsControllerTests, AFirstStartAndAStartAfterAnUnreadableFileLeaveAValidEmptyFile) {
    const std::filesystem::path path = CardsData::GetFilePath();
    Start();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_THAT(ReadStoredCards(), IsEmpty());
    EXPECT_THAT(GetCards().GetAllOpenedCards(), IsEmpty());
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);

    Restart();
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // `Start` reads them.
    std::ofstream(path, std::ios::binary) << "not a record";
    Start();
    EXPECT_TRUE(_app.GetLog().Contains("An error occurred while reading the Gameplay.Data.Saves.Cards.CardsData file"));
    // The unreadable file is kept byte for byte under its full name plus ".corrupt", while an
    // empty collection takes its place.
    EXPECT_EQ(ReadBytes(path.string() + ".corrupt"), "not a record");
    EXPECT_THAT(ReadStoredCards(), IsEmpty());
}

TEST_F(CardsControllerTests, TheCollectionSurvivesARestartInOpeningOrder) {
    Start();
    GetPills().Add(100);
    GetCards().AddCards(CardType::Rock, 3);
    GetCards().OpenCard(CardType::Water);
    GetCards().AddCards(CardType::Water, 5);
    // Reaching tier 1 costs 2 copies and 10 Pills: 5 - 2 leaves 3 copies, and 100 - 10 leaves 90
    // Pills.
    GetCards().IncreasingTier(CardType::Water);

    StartAgain();
    EXPECT_THAT(ReadStoredCards(),
                ElementsAre(CardsDataElement{CardType::Rock, 0, 3}, CardsDataElement{CardType::Water, 1, 3}));
    ASSERT_NE(GetCards().GetCardData(CardType::Water), nullptr);
    EXPECT_EQ(GetCards().GetCardData(CardType::Water)->CurrentTier, 1);
    EXPECT_EQ(GetPills().Get(), 90);
    // These two questions do not open the card: `GetCardData` still finds nothing after
    // `CardIsOpened` was asked.
    EXPECT_FALSE(GetCards().CardIsOpened(CardType::Food));
    EXPECT_EQ(GetCards().GetCardData(CardType::Food), nullptr);
}

TEST_F(CardsControllerTests, CopiesOfACardNotOpenedOpenItWithOneWriteAndAddThemWithASecond) {
    Start();
    WatchWrites();
    GetCards().AddCards(CardType::Water, 3);
    EXPECT_THAT(writes, ElementsAre(ElementsAre(CardsDataElement{CardType::Water, 0, 0}),
                                    ElementsAre(CardsDataElement{CardType::Water, 0, 3})));

    // Opening what is open, and an empty list, change nothing.
    GetCards().OpenCard(CardType::Water);
    GetCards().NeedOpenCards({});
    // Water is already open, so just Food and Shelter are added, each with a write of its own: 2
    // earlier writes + 2 = 4.
    GetCards().NeedOpenCards({CardType::Food, CardType::Water, CardType::Shelter});
    EXPECT_EQ(writes.size(), 4u);
    EXPECT_THAT(ReadStoredCards(),
                ElementsAre(CardsDataElement{CardType::Water, 0, 3}, CardsDataElement{CardType::Food, 0, 0},
                            CardsDataElement{CardType::Shelter, 0, 0}));
}

TEST_F(CardsControllerTests, AtTheMaximumTierCopiesAreDiscardedWithoutAWrite) {
    StoreCards({{CardType::Water, 5, 1}});
    Start();
    WatchWrites();
    // With the file gone, any later save would create it again, so its absence at the end shows
    // that nothing was written.
    CardsData::Delete();
    GetCards().AddCards(CardType::Water, 4);
    EXPECT_EQ(GetCards().GetCardData(CardType::Water)->CurrentNumber, 1);
    EXPECT_THAT(writes, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(CardsData::GetFilePath()));
    // The answer follows the tier passed in, not the tier of the stored card: the card is at 5,
    // yet asking with 4 gives false.
    EXPECT_TRUE(GetCards().CardHasMaximumTier(CardType::Water, 5));
    EXPECT_FALSE(GetCards().CardHasMaximumTier(CardType::Water, 4));
}

TEST_F(CardsControllerTests, ANegativeCountIsRefusedAndChangesNothing) {
    Start();
    WatchWrites();
    // A positive count would open Water first, so the count has to be checked before the card is
    // opened.
    EXPECT_THROW(GetCards().AddCards(CardType::Water, -1), Engine::ArgumentOutOfRangeError);
    EXPECT_FALSE(GetCards().CardIsOpened(CardType::Water));
    EXPECT_THAT(writes, IsEmpty());
}

// A step takes both prices or neither. From tier 0, Water with 3 copies and 15 Pills pays 2 and
// 10, leaving 1 and 5. The last step costs 32 and 160, so 40 copies leave 8, and a balance equal
// to the price is enough. Food pays 6 and 30 for tier 2, where Water would pay 4 and 20.
TEST_F(CardsControllerTests, ATierStepPaysTheRowOfTheTierReachedOrChangesNothing) {
    struct Case {
        const char* name;
        CardsDataElement stored;
        int pills;
        // The whole element expected afterwards. It equals `stored` when the step is refused.
        CardsDataElement after;
        int pillsAfter;
    };
    const Case cases[] = {
        {"from tier 0 the row of tier 1", {CardType::Water, 0, 3}, 15, {CardType::Water, 1, 1}, 5},
        {"the last step", {CardType::Water, 4, 40}, 160, {CardType::Water, 5, 8}, 0},
        {"at the maximum", {CardType::Water, 5, 99}, 999, {CardType::Water, 5, 99}, 999},
        {"copies short", {CardType::Water, 0, 1}, 999, {CardType::Water, 0, 1}, 999},
        {"Pills short", {CardType::Water, 0, 99}, 9, {CardType::Water, 0, 99}, 9},
        {"another rarity's row", {CardType::Food, 1, 6}, 30, {CardType::Food, 2, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StoreCards({c.stored});
        GetPreferences().SetInt("UpgradeCurrency", c.pills);
        Start();
        // Entries from the previous case are still here, since the restart replaces the
        // application and not the fixture.
        writes.clear();
        WatchWrites();
        std::vector<CardType> refreshed;
        // A single handler set by assignment, unlike the subscriber list of `OnCardsChanged`.
        GetCards().OnNeedUpgradeCardView = [&](CardType type) { refreshed.push_back(type); };

        GetCards().IncreasingTier(c.stored.Type);
        // The table has no separate flag for success: a changed tier means the step was paid for.
        bool stepped = c.after.CurrentTier != c.stored.CurrentTier;
        EXPECT_EQ(*GetCards().GetCardData(c.stored.Type), c.after);
        EXPECT_EQ(GetPills().Get(), c.pillsAfter);
        EXPECT_EQ(writes.size(), stepped ? 1u : 0u);
        EXPECT_EQ(refreshed.size(), stepped ? 1u : 0u);
        // The single write already holds the new tier together with the reduced count, so no
        // half-paid state reaches the file.
        if (stepped) EXPECT_THAT(writes[0], ElementsAre(c.after));
    }
}

// The card is opened at tier 0 with no copies, which cannot pay for tier 1, so the opening is the
// one write.
TEST_F(CardsControllerTests, AStepOfACardNotOpenedOpensItFirst) {
    Start();
    WatchWrites();
    GetCards().IncreasingTier(CardType::Water);
    EXPECT_THAT(writes, ElementsAre(ElementsAre(CardsDataElement{CardType::Water, 0, 0})));
}

// A tier already reached or passed needs nothing, even with no copies and no Pills. For a higher
// one the rows on the way are added up: 4 copies and 20 Pills match the row of tier 2 but fall
// short of the 6 and 30 needed from tier 0.
TEST_F(CardsControllerTests, ReachingATierNeedsTheSumOfEveryStepAndSpendsNothing) {
    struct Case {
        const char* name;
        int tier;
        int copies;
        int pills;
        int needTier;
        bool enough;
    };
    // Water from tier 0 to 2 takes 2 + 4 copies and 10 + 20 Pills.
    const Case cases[] = {
        {"the current tier", 3, 0, 0, 3, true},
        {"a lower tier", 3, 0, 0, 1, true},
        {"two steps", 0, 6, 30, 2, true},
        {"two steps, a copy short", 0, 5, 30, 2, false},
        {"two steps, a Pill short", 0, 6, 29, 2, false},
        {"the last step alone", 0, 4, 20, 2, false},
        {"one step", 0, 2, 10, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StoreCards({{CardType::Water, c.tier, c.copies}});
        GetPreferences().SetInt("UpgradeCurrency", c.pills);
        Start();
        EXPECT_EQ(GetCards().EnoughtUpgradeToTier(CardType::Water, c.needTier), c.enough);
        EXPECT_EQ(*GetCards().GetCardData(CardType::Water), (CardsDataElement{CardType::Water, c.tier, c.copies}));
        EXPECT_EQ(GetPills().Get(), c.pills);
    }
}

// The question has a side effect: an unopened card is opened and saved whatever the answer. Tier 0
// is then already reached, so Food gives true, while Rock has no copies for tier 1 and gives
// false.
TEST_F(CardsControllerTests, AskingWhetherACardCanReachATierOpensIt) {
    Start();
    WatchWrites();
    EXPECT_TRUE(GetCards().EnoughtUpgradeToTier(CardType::Food, 0));
    EXPECT_FALSE(GetCards().EnoughtUpgradeToTier(CardType::Rock, 1));
    EXPECT_THAT(ReadStoredCards(),
                ElementsAre(CardsDataElement{CardType::Food, 0, 0}, CardsDataElement{CardType::Rock, 0, 0}));
    EXPECT_EQ(writes.size(), 2u);
}

TEST_F(CardsControllerTests, ACardIsFoundOnceItHasACopyOrATier) {
    // Tier 1 with no copies left still counts as found, because the copies were spent on the step.
    // Being open at tier 0 with none does not.
    StoreCards({{CardType::Rock, 1, 0}});
    Start();
    EXPECT_FALSE(GetCards().CardIsFounded(CardType::Water));
    GetCards().OpenCard(CardType::Water);
    EXPECT_FALSE(GetCards().CardIsFounded(CardType::Water));
    GetCards().AddCards(CardType::Water, 1);
    EXPECT_TRUE(GetCards().CardIsFounded(CardType::Water));
    EXPECT_TRUE(GetCards().CardIsFounded(CardType::Rock));
}

TEST_F(CardsControllerTests, TheProbesAskTheRowOfTheTierTheyAreGiven) {
    GetPreferences().SetInt("UpgradeCurrency", 20);
    Start();
    int cards = -1;
    int pills = -1;
    // The tier in the element is the one to be reached, not the current one: with 2 the row asking
    // for 4 copies is read. The out parameter receives that price whether the answer is true or
    // false.
    EXPECT_TRUE(GetCards().EnoughtCardForIncreasingTier({CardType::Water, 2, 4}, cards));
    EXPECT_EQ(cards, 4);
    EXPECT_FALSE(GetCards().EnoughtCardForIncreasingTier({CardType::Water, 3, 7}, cards));
    EXPECT_EQ(cards, 8);
    EXPECT_TRUE(GetCards().EnoughtUpgradeCurrencyForIncreasingTier({CardType::Water, 2, 0}, pills));
    EXPECT_EQ(pills, 20);
    EXPECT_FALSE(GetCards().EnoughtUpgradeCurrencyForIncreasingTier({CardType::Water, 3, 0}, pills));
    EXPECT_EQ(pills, 40);
    // A tier without a row is a settings error.
    EXPECT_THROW((void)GetCards().EnoughtCardForIncreasingTier({CardType::Water, 6, 0}, cards),
                 Engine::InvalidOperationError);
}

TEST_F(CardsControllerTests, UnsoundCardsAreDroppedAfterTheFileIsSetAsideAndTheSoundOnesKept) {
    // Two entries are sound, the first Water and Fuel. The others fail on an unknown type, a tier
    // above the rarity's last, a negative tier, a negative count and a repeated type, where the
    // earlier entry wins.
    StoreCards({{CardType::Water, 2, 3},
                {static_cast<CardType>(12345), 0, 1},
                {CardType::Food, 4, 0},  // Uncommon ends at tier 3
                {CardType::Rock, -1, 0},
                {CardType::Metal, 0, -2},
                {CardType::Water, 0, 9},
                {CardType::Fuel, 2, 0}});
    // Must be read before `Start`, which replaces the file with the sound cards.
    const std::string original = ReadBytes(CardsData::GetFilePath());
    Start();

    EXPECT_EQ(ReadBytes(CardsData::GetFilePath().string() + ".corrupt"), original);
    EXPECT_GE(_app.GetLog().GetErrorCount(), 1);
    EXPECT_TRUE(_app.GetLog().Contains("The cards record held cards that cannot be used"));
    const std::vector<CardsDataElement> sound = {{CardType::Water, 2, 3}, {CardType::Fuel, 2, 0}};
    EXPECT_THAT(ReadStoredCards(), ::testing::ElementsAreArray(sound));
    EXPECT_FALSE(GetCards().CardIsOpened(CardType::Food));

    // The game goes on with them, and the next start finds nothing to mend.
    GetCards().AddCards(CardType::Food, 1);
    // Drops the errors of the first load, so the count below covers the second start alone.
    _app.GetLog().Clear();
    StartAgain();
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
    // Water and Fuel, plus the Food opened anew after its bad entry was dropped.
    EXPECT_EQ(GetCards().GetAllOpenedCards().size(), 3u);
}

TEST_F(CardsControllerTests, ABuildingOpensItsCardsInListOrder) {
    Start();
    Engine::SceneObject& building = GetGameScene().CreateObject("Building");
    auto& opening = building.AddComponent<BuildingOpeningCard>();
    // No types have been set yet, and an empty list opens nothing.
    opening.OpenCards();
    EXPECT_THAT(GetCards().GetAllOpenedCards(), IsEmpty());

    opening.SetTypes({CardType::Rock, CardType::Water});
    opening.OpenCards();
    EXPECT_THAT(ReadStoredCards(),
                ElementsAre(CardsDataElement{CardType::Rock, 0, 0}, CardsDataElement{CardType::Water, 0, 0}));
}

}  // namespace
}  // namespace Gameplay::Testing
