/*
 * Follows spawners from their making on a cell to what a tap or an advertisement's outcome turns
 * them into: a unit, currency or nothing. Each test works on a run started in SetUp, gets its
 * spawners from the spawning system's task and acts on them through Click, OnSuccess, OnFailure or
 * Transfer. Where the outcome needs loading or a destruction, frames are run before the grid, the
 * counters and the error log are compared. Several tests repeat a call on purpose, to show that a
 * spawner pays, delivers or leaves once.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "field/spawning/IAdsSpawner.h"
#include "field/spawning/SpawningFixture.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SpawnerTests : public SpawningFixture {
protected:
    // The defaults give level index 0 and four rows, so a test may name columns 0 to 8 and rows 0
    // to 3.
    void SetUp() override { Start(); }

    // The parameter has to fit the kind: an int for a tier or an amount of pills, a decimal string
    // for coins. T has to fit it too, as the cast to a reference throws std::bad_cast on another
    // class and so ends the test there.
    template <class T>
    T& Spawn(SpawnerContentType type, LevelCell& cell, SpawnerSaveParam parameter) {
        Engine::Ref<BaseSpawner> spawner = Finish(GetSpawning().SpawnTask(type, &cell, std::move(parameter)));
        EXPECT_TRUE(spawner);
        return dynamic_cast<T&>(*spawner);
    }

    [[nodiscard]] Brennic::BigInteger GetTotal() { return GetCoins().GetTotal(); }
    [[nodiscard]] int GetPills() { return Get<UpgradeCurrencySystem>().Get(); }
    // Frames enough for a template to arrive and a destruction to take effect.
    void Settle() { _app.RunFrames(3); }
};

TEST_F(SpawnerTests, ATappedUnitSpawnerBecomesAUnitOfItsTierOnItsCellAndTheCountStays) {
    UnitSpawner& spawner = Spawn<UnitSpawner>(SpawnerContentType::Unit, Cell(2, 1), 3);
    int generated = 0;
    Get<Brennic::GlobalEventsSystem>().Subscribe(Brennic::GlobalEventType::UnitGenerated, this, [&] { ++generated; });
    spawner.Click();
    spawner.Click();  // a second quick tap while the unit is on its way
    Settle();
    Unit* unit = UnitOn(Cell(2, 1));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetType(), UnitType::MeleeWithSplash) << "the first level's kind";
    EXPECT_EQ(Cell(2, 1).GetEntity()->GetTier(), 3);
    // The cell holds one object whatever happened, so it is the event count that would reveal a
    // second unit made by the second tap.
    EXPECT_EQ(generated, 1);
    EXPECT_THAT(CellsOf(ObjectType::Unit), ElementsAre(glm::ivec2(2, 1)));
    EXPECT_TRUE(CellsOf(ObjectType::Spawner).empty());
    // A unit spawner takes a place in the count while it stands, so its change into a unit leaves
    // 1 and not 2.
    EXPECT_EQ(GetUnits().GetUnitsCount(), 1);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(SpawnerTests, TheTutorialsKindIsMadeOnceAndThenTheLevelsKindsAgain) {
    GetSpawning().SetNeedForceUnitType(true);
    GetSpawning().SetForceUnitType(UnitType::Supporter);
    Spawn<UnitSpawner>(SpawnerContentType::Unit, Cell(0, 0), 1).Click();
    Settle();
    EXPECT_EQ(UnitOn(Cell(0, 0))->GetType(), UnitType::Supporter);
    // The flag is cleared once the unit has been made, which is why the next spawner below falls
    // back to the level's own kinds.
    EXPECT_FALSE(GetSpawning().GetNeedForceUnitType());

    Spawn<UnitSpawner>(SpawnerContentType::Unit, Cell(1, 0), 1).Click();
    Settle();
    EXPECT_EQ(UnitOn(Cell(1, 0))->GetType(), UnitType::MeleeWithSplash);

    // A request without a kind leaves it to chance, and is used up all the same.
    GetSpawning().SetNeedForceUnitType(true);
    GetSpawning().SetForceUnitType(UnitType{});
    Spawn<UnitSpawner>(SpawnerContentType::Unit, Cell(2, 0), 1).Click();
    Settle();
    EXPECT_EQ(UnitOn(Cell(2, 0))->GetType(), UnitType::MeleeWithSplash);
    EXPECT_FALSE(GetSpawning().GetNeedForceUnitType());
}

TEST_F(SpawnerTests, AUnitThatCannotBeMadeIsLoggedByKindAndTheSpawnerCanBeTappedAgain) {
    GetSpawning().SetNeedForceUnitType(true);
    GetSpawning().SetForceUnitType(UnitType::BeatsForward);
    // The settings still name this template but its file is gone, so the load fails. The row
    // erased further down covers the other case, a kind with no template named at all.
    std::filesystem::rename(_content.GetPath() / "templates/units/BeatsForward.json",
                            _content.GetPath() / "templates/units/away.json");
    UnitSpawner& spawner = Spawn<UnitSpawner>(SpawnerContentType::Unit, Cell(3, 0), 2);
    spawner.Click();
    Settle();
    ASSERT_EQ(_app.GetLog().GetErrorCount(), 1);
    EXPECT_THAT(_app.GetLog().GetErrors()[0], HasSubstr("BeatsForward"));
    EXPECT_EQ(SpawnerOn(Cell(3, 0)), &spawner);
    EXPECT_FALSE(spawner.IsLocked());
    EXPECT_TRUE(GetSpawning().GetNeedForceUnitType()) << "the request waits for a unit it made";

    std::filesystem::rename(_content.GetPath() / "templates/units/away.json",
                            _content.GetPath() / "templates/units/BeatsForward.json");
    // The same spawner and the request still waiting now give the unit, and an error count that
    // stays at 1 shows that the retry logged nothing.
    spawner.Click();
    Settle();
    EXPECT_EQ(UnitOn(Cell(3, 0))->GetType(), UnitType::BeatsForward);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 1);

    // A kind the settings name no template for.
    std::string withoutBrawler(UnitTemplatesJson);
    // Has to match UnitTemplatesJson character for character, or find gives npos and erase throws
    // std::out_of_range. The trailing comma goes with the row so that the rest stays valid JSON.
    const std::string brawlerRow = R"({"Type": "MeleeWithSplash", "Template": "templates/units/MeleeWithSplash"},)";
    withoutBrawler.erase(withoutBrawler.find(brawlerRow), brawlerRow.size());
    // Assigned while the run is on: the test counts on the services reading this same object,
    // which Bind handed to the container.
    unitTemplates = ReadSettings<UnitTemplates>(withoutBrawler);
    UnitSpawner& second = Spawn<UnitSpawner>(SpawnerContentType::Unit, Cell(4, 0), 1);
    second.Click();
    Settle();
    ASSERT_EQ(_app.GetLog().GetErrorCount(), 2);
    // The waiting request was used up by the unit on (3, 0), so the level's kind is chosen again
    // and is the one logged.
    EXPECT_THAT(_app.GetLog().GetErrors()[1], HasSubstr("MeleeWithSplash"));
    EXPECT_FALSE(second.IsLocked());
    // One is the unit on (3, 0), the other the spawner still standing on (4, 0).
    EXPECT_EQ(GetUnits().GetUnitsCount(), 2);
}

TEST_F(SpawnerTests, AnAdvertisementSpawnerOffersItselfAndDeliversOnlyAfterTheAdvertisement) {
    SpawningForAdsBridge& bridge = Get<SpawningForAdsBridge>();
    int shown = 0;
    bridge.OnNeedShowView.Subscribe([&] { ++shown; });
    UnitAdsSpawner& spawner = Spawn<UnitAdsSpawner>(SpawnerContentType::UnitAds, Cell(5, 0), 4);
    // A tap on this kind makes no unit. It only hands the spawner to the bridge and raises the
    // event for the view; delivery waits for OnSuccess.
    spawner.Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(bridge.GetAdsSpawner(), &spawner);
    EXPECT_EQ(bridge.GetContentType(), SpawnerContentType::UnitAds);
    EXPECT_EQ(spawner.GetValueParam(), 4);
    Settle();
    EXPECT_EQ(SpawnerOn(Cell(5, 0)), &spawner) << "closing the offer keeps it";

    // The first success starts the unit. The repeat must not start another, and the late failure
    // must not remove the spawner or free its place in the count.
    spawner.OnSuccess();
    spawner.OnSuccess();
    spawner.OnFailure();  // too late: the unit is on its way
    Settle();
    EXPECT_THAT(CellsOf(ObjectType::Unit), ElementsAre(glm::ivec2(5, 0)));
    EXPECT_EQ(Cell(5, 0).GetEntity()->GetTier(), 4);
    EXPECT_EQ(GetUnits().GetUnitsCount(), 1);
    EXPECT_EQ(bridge.GetAdsSpawner(), nullptr) << "the offer's spawner is gone";
}

TEST_F(SpawnerTests, DecliningAnOfferRemovesTheSpawnerAndAUnitOfferGivesItsPlaceInTheCountBack) {
    auto& unit = Spawn<UnitAdsSpawner>(SpawnerContentType::UnitAds, Cell(0, 1), 3);
    auto& coins = Spawn<SoftCurrencyAdsSpawner>(SpawnerContentType::SoftCurrencyAds, Cell(1, 1), std::string("90"));
    auto& pills = Spawn<UpgradeCurrencyAdsSpawner>(SpawnerContentType::UpgradeCurrencyAds, Cell(2, 1), 100);
    // Three offers stand, but only the one for a unit takes a place among the units.
    EXPECT_EQ(GetUnits().GetUnitsCount(), 1);
    const Brennic::BigInteger coinsBefore = GetCoins().Get();

    unit.OnFailure();
    // A repeated refusal must not give the place back twice; the count has to end at 0.
    unit.OnFailure();
    coins.OnFailure();
    pills.OnFailure();
    pills.OnSuccess();  // declined already
    Settle();
    EXPECT_TRUE(CellsOf(ObjectType::Spawner).empty());
    EXPECT_TRUE(CellsOf(ObjectType::Unit).empty());
    EXPECT_EQ(GetUnits().GetUnitsCount(), 0);
    EXPECT_EQ(GetCoins().Get(), coinsBefore);
    // Still 0, so the success that came after the refusal paid nothing.
    EXPECT_EQ(GetPills(), 0);
}

TEST_F(SpawnerTests, CurrencySpawnersPayOnceIntoTheBalanceAndTheLevelsTotal) {
    // 10^23 is beyond what 64 bits hold (about 1.8 * 10^19), so it shows that the amount stays
    // exact on its way through the decimal parameter into the balance.
    Brennic::BigInteger large;
    ASSERT_TRUE(Brennic::TryParseDecimal("100000000000000000000000", large));
    const Brennic::BigInteger coins = GetCoins().Get();
    const Brennic::BigInteger total = GetTotal();
    Spawn<SoftCurrencySpawner>(SpawnerContentType::SoftCurrency, Cell(0, 2), std::string("1500")).Click();
    auto& adCoins =
        Spawn<SoftCurrencyAdsSpawner>(SpawnerContentType::SoftCurrencyAds, Cell(1, 2), Brennic::ToDecimal(large));
    adCoins.Click();
    EXPECT_EQ(GetCoins().Get(), coins + 1500) << "an advertisement spawner pays only after the advertisement";
    adCoins.OnSuccess();
    adCoins.OnSuccess();
    EXPECT_EQ(GetCoins().Get(), coins + 1500 + large);
    EXPECT_EQ(GetTotal(), total + 1500 + large);

    auto& pills = Spawn<UpgradeCurrencySpawner>(SpawnerContentType::UpgradeCurrency, Cell(2, 2), 10);
    pills.Click();
    pills.Click();
    auto& adPills = Spawn<UpgradeCurrencyAdsSpawner>(SpawnerContentType::UpgradeCurrencyAds, Cell(3, 2), 100);
    adPills.OnSuccess();
    adPills.OnSuccess();
    // 10 + 100, each paid once; paying on every call would give 220.
    EXPECT_EQ(GetPills(), 110);

    // A paid spawner leaves its cell at once.
    EXPECT_EQ(Cell(0, 2).GetType(), ObjectType::None);
    EXPECT_EQ(Cell(3, 2).GetType(), ObjectType::None);
    Settle();
    EXPECT_TRUE(CellsOf(ObjectType::Spawner).empty());
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(SpawnerTests, EveryCurrencySpawnerFliesItsAmountFromWhereItStoodToItsCounter) {
    struct Case {
        SpawnerContentType type;
        SpawnerSaveParam parameter;
        std::string shown;
        std::string sprite;
    };
    const Case cases[] = {
        {SpawnerContentType::SoftCurrency, std::string("1500"), "1,500", "sprites/coin"},
        {SpawnerContentType::SoftCurrencyAds, std::string("2500000"), "2.5 M", "sprites/coin"},
        {SpawnerContentType::UpgradeCurrency, 10, "10", "sprites/pill"},
        {SpawnerContentType::UpgradeCurrencyAds, 100, "100", "sprites/pill"},
    };
    // The cases stand on columns 0, 2, 4 and 6 of the same row, so each flight starts from a
    // different point.
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Engine::Ref<BaseSpawner> spawner = Finish(GetSpawning().SpawnTask(c.type, &Cell(column, 2), c.parameter));
        ASSERT_TRUE(spawner);
        // Read before the payment, because a paid spawner leaves its cell and is then destroyed.
        glm::vec3 from = spawner->GetTransform().GetPosition();
        // An advertisement spawner pays on OnSuccess and not on a tap, so the two groups are set
        // off differently. The interface tells them apart without naming the classes.
        if (auto* offer = dynamic_cast<IAdsSpawner*>(spawner.Get()))
            offer->OnSuccess();
        else
            spawner->Click();
        // One frame lets the flight appear while it is still within half a pixel of its start.
        _app.RunFrames(1);
        std::vector<RewardElement*> shown = rewardAnimations.ShownElements();
        ASSERT_EQ(shown.size(), 1u);
        RewardElement& flight = *shown[0];
        EXPECT_EQ(flight.GetObject().FindChild("Count")->GetComponent<Engine::Text>()->GetText(), c.shown);
        EXPECT_EQ(flight.GetImages()[0]->GetSprite(), c.sprite);
        // The spawner stands in the world and the flight moves on the screen, so the start is
        // projected with the rig's camera before the two are compared.
        glm::vec2 expected(rewardAnimations.camera->WorldToScreenPoint(from));
        EXPECT_NEAR(flight.GetTransform().GetPosition().x, expected.x, 0.5f);
        EXPECT_NEAR(flight.GetTransform().GetPosition().y, expected.y, 0.5f);
        // Lets the flight end, so that the next case again finds exactly one element shown.
        _app.RunSeconds(3);
        column += 2;
    }
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(SpawnerTests, AToolSpawnerIgnoresTaps) {
    ToolSpawner& tool = Spawn<ToolSpawner>(SpawnerContentType::Tool, Cell(6, 3), 2);
    tool.Click();
    Settle();
    EXPECT_EQ(SpawnerOn(Cell(6, 3)), &tool);
    // The tool's template gives its entity the type Tool, so the cell reports that and not
    // Spawner.
    EXPECT_EQ(Cell(6, 3).GetType(), ObjectType::Tool);
}

TEST_F(SpawnerTests, AMovedHeadOfficeReseatsItsSpawnersOnFreeCellsOneAfterAnother) {
    auto& first = Spawn<UnitSpawner>(SpawnerContentType::Unit, Cell(0, 3), 1);
    auto& second = Spawn<SoftCurrencySpawner>(SpawnerContentType::SoftCurrency, Cell(1, 3), std::string("5"));
    // The spawn cell moved up a row; the cells it walks first are taken up to (6, 1).
    GetGrid().SetSpawnPoint(&Cell(4, 1));
    for (int x = 4; x <= 6; ++x) Place("templates/blocker", Cell(x, 1));
    first.Transfer();
    second.Transfer();
    // The walk passes (4, 1), (5, 1) and (6, 1), all blocked, and stops at (7, 1). The second
    // spawner finds that one taken by the first and goes on to (8, 1).
    EXPECT_EQ(first.GetLevelCell(), &Cell(7, 1));
    EXPECT_EQ(second.GetLevelCell(), &Cell(8, 1));
    EXPECT_EQ(Cell(0, 3).GetType(), ObjectType::None);
    EXPECT_EQ(Cell(1, 3).GetType(), ObjectType::None);
    EXPECT_EQ(first.GetObject().GetParent(), &GetLevel().GetSpawnPoint()->GetObject());

    // Nowhere to go: it stays on its cell.
    Block(0, 3);
    // All 36 cells are now taken, the spawner's own among them, so the walk finds no free one.
    first.Transfer();
    EXPECT_EQ(first.GetLevelCell(), &Cell(7, 1));
    EXPECT_EQ(SpawnerOn(Cell(7, 1)), &first);
}

}  // namespace
}  // namespace Gameplay::Testing
