/*
 * Runs the spawning system in a test level and checks what lands on the grid, what counts as a
 * unit and how the clocks move. A spawn is a task in two halves: the call checks its arguments and
 * reserves a cell at once, and the spawner is placed some frames later, when its template has
 * loaded. Several tests act between the halves, by blocking the cell, removing the template or
 * resetting the level, and then let the task finish. Settings and preferences are written before
 * Start, and time is moved with Play, by setting a clock or by simulating time away.
 */
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "field/spawning/IAdsSpawner.h"
#include "field/spawning/SoftCurrencyAdsSpawner.h"
#include "field/spawning/SoftCurrencySpawner.h"
#include "field/spawning/SpawningFixture.h"
#include "field/spawning/ToolSpawner.h"
#include "field/spawning/UnitAdsSpawner.h"
#include "field/spawning/UnitSpawner.h"
#include "field/spawning/UpgradeCurrencyAdsSpawner.h"
#include "field/spawning/UpgradeCurrencySpawner.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Cells = std::vector<glm::ivec2>;

class SpawningSystemTests : public SpawningFixture {
protected:
    // Starts the spawn on the given cell and runs it to its end, so the caller gets the placed
    // spawner and never sees the reserved stage.
    Engine::Ref<BaseSpawner> Spawn(SpawnerContentType type, LevelCell& cell, SpawnerSaveParam parameter) {
        return Finish(GetSpawning().SpawnTask(type, &cell, std::move(parameter)));
    }

    // Rolls of the special spawner with only `type` in the settings, each on a cleared field; what each one held.
    std::set<std::string> Roll(int rolls) {
        // A set, because the roll is random and the same value may come up many times.
        std::set<std::string> seen;
        for (int roll = 0; roll < rolls; ++roll) {
            // One frame's worth of time is enough for a roll: 1/60 is about 0.017 s, and the
            // caller sets the special clock to 0.01 s.
            Play(1.0 / 60.0);
            // If no spawner comes, the rolling ends early with what was seen so far; the caller
            // has to check that the set is not empty.
            if (!RunUntil([&] { return SpawnerOn(Cell(4, 0)) != nullptr; })) break;
            BaseSpawner& spawner = *SpawnerOn(Cell(4, 0));
            SpawnerSaveParam parameter = spawner.GetSaveParam();
            // The parameter is a number for some kinds and text for others; both become text so
            // that one set can hold them.
            seen.insert(std::holds_alternative<int>(parameter) ? std::to_string(std::get<int>(parameter))
                                                               : std::get<std::string>(parameter));
            // The special clock stands still while its spawner is on the field, so without the
            // removal there would be no second roll. It also frees cell (4, 0), where the next one
            // is expected.
            GetSpawning().RemoveSpawner(spawner);
            _app.RunFrames(1);
        }
        return seen;
    }
};

TEST_F(SpawningSystemTests, EachContentKindMakesItsSpawnerHoldingItsParameterAndOnlyUnitsCount) {
    struct Case {
        SpawnerContentType type;
        SpawnerSaveParam parameter;
        const char* spawnerType;
        int unitsAdded;
    };
    // The thirty-digit amount is larger than a 64-bit integer can hold, so it comes back intact
    // only if it is kept as text or as a big number.
    const Case cases[] = {
        {SpawnerContentType::Unit, 3, "UnitSpawner", 1},
        {SpawnerContentType::UnitAds, 4, "UnitAdsSpawner", 1},
        {SpawnerContentType::UnitSpecial, 2, "UnitSpawner", 1},
        {SpawnerContentType::Tool, 2, "ToolSpawner", 0},
        {SpawnerContentType::SoftCurrency, std::string("123456789012345678901234567890"), "SoftCurrencySpawner", 0},
        {SpawnerContentType::SoftCurrencyAds, std::string("1500"), "SoftCurrencyAdsSpawner", 0},
        {SpawnerContentType::UpgradeCurrency, 10, "UpgradeCurrencySpawner", 0},
        {SpawnerContentType::UpgradeCurrencyAds, 100, "UpgradeCurrencyAdsSpawner", 0},
    };
    Start();
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawnerType);
        int before = GetUnits().GetUnitsCount();
        // Each case gets its own column in row 2, in table order. The checks after the loop rely
        // on this: UnitSpecial is the third case and lands on x = 2, SoftCurrencyAds is the sixth
        // and lands on x = 5.
        LevelCell& cell = Cell(x++, 2);
        Engine::Ref<BaseSpawner> spawner = Spawn(c.type, cell, c.parameter);
        // Stops the test here on an empty result, since the next lines dereference it.
        ASSERT_TRUE(spawner);
        EXPECT_EQ(spawner->GetTypeName(), std::string("Gameplay::") + c.spawnerType);
        EXPECT_EQ(SpawnerOn(cell), spawner.Get());
        EXPECT_EQ(spawner->GetLevelCell(), &cell);
        EXPECT_EQ(spawner->GetSaveParam(), c.parameter);
        EXPECT_EQ(spawner->IsSpecialSpawner(), c.type == SpawnerContentType::UnitSpecial);
        EXPECT_EQ(spawner->GetObject().GetParent(), &GetLevel().GetSpawnPoint()->GetObject())
            << "it moves with the head office";
        EXPECT_EQ(GetUnits().GetUnitsCount(), before + c.unitsAdded);
        // The reservation covers the time until placement; afterwards the spawner itself occupies
        // the cell.
        EXPECT_FALSE(GetGrid().IsReserved(cell));
    }
    // The ads spawner saves its amount as text, yet the interface hands it out as a number: "1500"
    // becomes 1500.
    auto* ads = dynamic_cast<IAdsSpawner*>(SpawnerOn(Cell(5, 2)));
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->GetValueParam(), 1500);
    EXPECT_EQ(GetSpawning().GetSpecialSpawner(), SpawnerOn(Cell(2, 2)));
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(SpawningSystemTests, AContentKindOrParameterThatFitsNoSpawnerIsRefusedBeforeAnythingIsReserved) {
    Start();
    // Returns the kind of error followed by its message, so one matcher can check both.
    auto refusal = [&](SpawnerContentType type, SpawnerSaveParam parameter) -> std::string {
        Engine::Task<Engine::Ref<BaseSpawner>> task = GetSpawning().SpawnTask(type, &Cell(0, 1), parameter);
        // Done without a single frame having run: the refusal comes before any template is waited
        // for.
        EXPECT_TRUE(task.IsDone());
        EXPECT_FALSE(GetGrid().IsReserved(Cell(0, 1)));
        // The call itself does not throw. The task keeps the error and GetResult raises it.
        try {
            static_cast<void>(task.GetResult());
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            return std::string("range: ") + error.what();
        } catch (const Engine::FormatError& error) {
            return std::string("format: ") + error.what();
        }
        // Contains none of the texts expected below, so a request that goes through fails its
        // check.
        return "accepted";
    };
    EXPECT_THAT(refusal(SpawnerContentType::None, 1), HasSubstr("range: contentType"));
    EXPECT_THAT(refusal(static_cast<SpawnerContentType>(42), 1), HasSubstr("range: contentType"));
    // The wrong type of parameter is a range error, even if the text would read as a number. The
    // right type with unreadable content, such as "010x" or "-5" for coins, is a format error.
    EXPECT_THAT(refusal(SpawnerContentType::Unit, std::string("2")), HasSubstr("range: contentParams"));
    EXPECT_THAT(refusal(SpawnerContentType::SoftCurrency, 5), HasSubstr("range: contentParams"));
    EXPECT_THAT(refusal(SpawnerContentType::SoftCurrency, std::string("010x")), HasSubstr("format: contentParams"));
    EXPECT_THAT(refusal(SpawnerContentType::SoftCurrencyAds, std::string("-5")), HasSubstr("format: contentParams"));
    EXPECT_EQ(GetUnits().GetUnitsCount(), 0);
    EXPECT_TRUE(CellsOf(ObjectType::Spawner).empty());
}

TEST_F(SpawningSystemTests, SpawnsOnTheirWayReserveTheirCellsSoNoTwoShareOneAndNothingLandsOnATakenCell) {
    Start();
    // Both choose before either template has loaded.
    auto first = GetSpawning().TrySpawnUnitTask(1);
    auto second = GetSpawning().TrySpawnUnitTask(1);
    EXPECT_TRUE(GetGrid().IsReserved(Cell(4, 0)));
    EXPECT_TRUE(GetGrid().IsReserved(Cell(5, 0)));
    // A restore that names a cell already taken by a spawn on its way gets the next free one.
    auto third = GetSpawning().SpawnTask(SpawnerContentType::SoftCurrency, &Cell(4, 0), std::string("7"));
    EXPECT_TRUE(GetGrid().IsReserved(Cell(6, 0)));
    // Something that does not ask the grid takes the first cell meanwhile.
    Place("templates/blocker", Cell(4, 0));

    // The first spawn finds its cell (4, 0) taken. Cells 5 and 6 belong to the other two, so it
    // moves on to 7.
    EXPECT_TRUE(Finish(std::move(first)));
    EXPECT_TRUE(Finish(std::move(second)));
    EXPECT_TRUE(Finish(std::move(third)));
    EXPECT_EQ(Cell(4, 0).GetType(), ObjectType::Environment);
    EXPECT_THAT(CellsOf(ObjectType::Spawner), ElementsAre(glm::ivec2(5, 0), glm::ivec2(6, 0), glm::ivec2(7, 0)));
    // Includes cell 4, whose reservation has to be dropped although its spawn ended up elsewhere.
    for (int x = 4; x <= 7; ++x) EXPECT_FALSE(GetGrid().IsReserved(Cell(x, 0)));
    // The third spawn holds coins, so two of the three spawners count as units.
    EXPECT_EQ(GetUnits().GetUnitsCount(), 2);
}

TEST_F(SpawningSystemTests, ASpawnThatComesToNothingReleasesItsCellAndCountsNothing) {
    Start(0, 2);
    // No room at the end of the walk: the spawner that was on its way finds none.
    auto late = GetSpawning().TrySpawnUnitTask(1);
    // Fills the field after the late spawn has reserved (4, 0), so it finds its own cell taken and
    // no other to move to.
    Block(0, 1);
    EXPECT_FALSE(Finish(std::move(late)));
    EXPECT_FALSE(GetGrid().IsReserved(Cell(4, 0)));
    EXPECT_FALSE(Finish(GetSpawning().TrySpawnUnitTask(1))) << "no free cell at all";

    // A spawner template that does not load.
    Cell(8, 1).ClearCell();
    // Nothing in this test has asked for this template yet, so the loader has to go to the missing
    // file.
    std::filesystem::remove(_content.GetPath() / "templates/spawners/UpgradeCurrency.json");
    auto broken = GetSpawning().SpawnTask(SpawnerContentType::UpgradeCurrency, &Cell(8, 1), 10);
    // The missing file is not noticed at the call; the cell is reserved first, and the failure has
    // to give it back.
    EXPECT_TRUE(GetGrid().IsReserved(Cell(8, 1)));
    // Waits without taking the result, because this task ends in an error.
    EXPECT_TRUE(RunUntil([&] { return broken.IsDone(); }));
    EXPECT_TRUE(broken.IsFaulted());
    EXPECT_FALSE(GetGrid().IsReserved(Cell(8, 1)));
    EXPECT_EQ(GetUnits().GetUnitsCount(), 0);
    EXPECT_TRUE(CellsOf(ObjectType::Spawner).empty());
}

// Covers both ways to start a spawn: one that picks its own cell and one that is given a cell.
// Both tasks still end normally after the reset, with an empty result instead of an error.
TEST_F(SpawningSystemTests, ASpawnOnItsWayWhenTheLevelChangesPlacesNothing) {
    Start();
    auto free = GetSpawning().TrySpawnUnitTask(1);
    auto special = GetSpawning().SpawnTask(SpawnerContentType::UnitSpecial, &Cell(0, 3), 1);
    GetUnits().Reset();
    GetSpawning().Reset();
    EXPECT_FALSE(Finish(std::move(free)));
    EXPECT_FALSE(Finish(std::move(special)));
    EXPECT_TRUE(CellsOf(ObjectType::Spawner).empty());
    EXPECT_EQ(GetUnits().GetUnitsCount(), 0);
    EXPECT_EQ(GetSpawning().GetSpecialSpawner(), nullptr);
}

TEST_F(SpawningSystemTests, TheFreeClockPlacesAUnitOfTheFreeTierWhileTheLimitAllowsAndRestartsEitherWay) {
    spawningSettings.generalTimer = 1.0f;
    quantitativeUnitSettings.defaultMaximumUnitsOnLevel = 2;
    Start();
    // Takes the purchase tier, and the free tier is one below it: 4 gives the tier 3 expected
    // further down.
    GetSpawning().UpdateUnitTier(4);
    // Just past the one-second period, so exactly one free spawn is due.
    Play(1.05);
    ASSERT_TRUE(RunUntil([&] { return SpawnerOn(Cell(4, 0)) != nullptr; }));
    EXPECT_EQ(SpawnerOn<UnitSpawner>(Cell(4, 0))->GetTier(), 3);
    EXPECT_LT(GetSpawning().GetTimer(), 0.1f) << "the clock restarted";

    // Raises the count to the limit directly, without placing anything, so the one spawner on the
    // field stays the only one to look for.
    GetUnits().SetUnitsCount(2);
    Play(1.0);
    // Gives a spawn started by mistake the frames it would need to load its template and show up.
    _app.RunFrames(10);
    EXPECT_THAT(CellsOf(ObjectType::Spawner), ElementsAre(glm::ivec2(4, 0))) << "at the limit nothing comes";
    EXPECT_LT(GetSpawning().GetTimer(), 0.1f) << "but the clock restarts";
    // The clock is mirrored in a float resource, which has to follow the restart too.
    EXPECT_FLOAT_EQ(Get<Brennic::ResourcesSystem>().GetFloat().Get(Brennic::ResourceType::SpawningTimer),
                    GetSpawning().GetTimer());
}

TEST_F(SpawningSystemTests, TheSpecialClockStandsStillWhileTheSpecialSpawnerIsOnTheField) {
    // Equal bounds for the special clock leave a single target to draw, 1.0 s. The 600 s general
    // clock keeps free spawns out of the test.
    spawningSettings = ReadSettings<SpawningSettings>(R"({
        "_spawningContentTypes": [{"Type": "UnitSpecial", "Level": 0}],
        "GeneralTimer": 600, "SpecialTimer": {"x": 1.0, "y": 1.0}})");
    Start();
    Play(0.5);
    EXPECT_TRUE(CellsOf(ObjectType::Spawner).empty());
    // Together with the first half second this makes 1.05 s, just past the target.
    Play(0.55);
    ASSERT_TRUE(RunUntil([&] { return GetSpawning().GetSpecialSpawner() != nullptr; }));
    BaseSpawner* special = GetSpawning().GetSpecialSpawner();
    EXPECT_EQ(special->GetLevelCell(), &Cell(4, 0));
    // Restarted at the roll; it ran for the frames the template took to arrive.
    const float standing = GetSpawning().GetSpecialTimer();
    EXPECT_LT(standing, 0.1f);

    // Long enough for further rolls at a one-second target, if the clock were running.
    Play(3.0);
    EXPECT_EQ(CellsOf(ObjectType::Spawner).size(), 1u) << "no second special spawner";
    EXPECT_FLOAT_EQ(GetSpawning().GetSpecialTimer(), standing);

    // Gone (here: opened); the clock runs on toward the target drawn at the roll.
    special->GetObject().Destroy();
    _app.RunFrames(1);
    EXPECT_EQ(GetSpawning().GetSpecialSpawner(), nullptr);
    Play(0.5);
    EXPECT_NEAR(GetSpawning().GetSpecialTimer(), standing + 0.5f, 0.02f);
    // The clock now stands at standing + 1.1 s, which is past the 1.0 s target, so the next
    // special spawner is due.
    Play(0.6);
    EXPECT_TRUE(RunUntil([&] { return GetSpawning().GetSpecialSpawner() != nullptr; }));
}

TEST_F(SpawningSystemTests, TheSpecialRollSizesItsContentToTheFreeTierTheStrongestUnitAndTheLevelsCoins) {
    struct Case {
        const char* type;
        int freeTier;
        const char* coins;
        std::set<std::string> possible;
    };
    // UnitAds offers two or three tiers above the free tier: 3 or 4 for tier 1, 7 or 8 for tier 5.
    // UnitSpecial stays within one tier of it, but not below 1, so tier 1 gives 1 or 2.
    // SoftCurrencyAds gives the coins up to one and a half times over: 20 to 30 in steps of 2 for
    // 20 coins.
    const Case cases[] = {
        {"UnitAds", 1, "0", {"3", "4"}},
        {"UnitAds", 5, "0", {"7", "8"}},
        {"UnitSpecial", 1, "0", {"1", "2"}},
        {"UnitSpecial", 4, "0", {"3", "4", "5"}},
        {"Tool", 1, "0", {"1"}},
        {"SoftCurrency", 1, "9", {"4", "5", "6", "7"}},
        {"SoftCurrency", 1, "0", {"0"}},
        {"SoftCurrencyAds", 1, "20", {"20", "22", "24", "26", "28", "30"}},
        {"UpgradeCurrency", 1, "0", {"10"}},
        {"UpgradeCurrencyAds", 1, "0", {"100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at free tier " << c.freeTier << " with " << c.coins);
        Restart();
        // Doubled braces are literal ones for fmt; the single pair takes the type name. With one
        // type listed, the roll can vary in its value but not in its kind.
        spawningSettings = ReadSettings<SpawningSettings>(fmt::format(R"({{
            "_spawningContentTypes": [{{"Type": "{}", "Level": 0}}],
            "GeneralTimer": 600, "SpecialTimer": {{"x": 0.01, "y": 0.01}}}})",
                                                                      c.type));
        // Has to come after the restart and before Start, so that the new level begins with these
        // coins.
        GetPreferences().SetString("SoftCurrencyTotal", c.coins);
        Start(1);
        // Sets the free tier itself, unlike UpdateUnitTier, which takes the purchase tier and goes
        // one below.
        GetSpawning().SetUnitTier(c.freeTier);
        // Gives the roll a unit on the field to measure its content against.
        Place("templates/units/MeleeWithSplash", Cell(0, 3), 3);
        std::set<std::string> seen = Roll(24);
        // Without this check, a roll that never produced anything would pass the loop below.
        EXPECT_FALSE(seen.empty());
        // Checks that each value seen is allowed, not that each allowed value was seen, since the
        // rolls are random.
        for (const std::string& value : seen) EXPECT_TRUE(c.possible.contains(value)) << value;
    }
}

TEST_F(SpawningSystemTests, AtTheLimitTheSpecialRollLeavesTheUnitsOutAndARollOfNothingPlacesNothing) {
    spawningSettings = ReadSettings<SpawningSettings>(R"({
        "_unitTypes": ["UnitSpecial"],
        "_spawningContentTypes": [{"Type": "UnitSpecial", "Level": 0}, {"Type": "None", "Level": 0}],
        "GeneralTimer": 600, "SpecialTimer": {"x": 0.5, "y": 0.5}})");
    // With a limit of 0 the field counts as full from the start, so UnitSpecial, listed among the
    // unit types, drops out and None is what remains to roll.
    quantitativeUnitSettings.defaultMaximumUnitsOnLevel = 0;
    Start();
    // Time for about six rolls at half a second each.
    Play(3.0);
    _app.RunFrames(5);
    EXPECT_TRUE(CellsOf(ObjectType::Spawner).empty());
    EXPECT_LT(GetSpawning().GetSpecialTimer(), 0.5f) << "the clock restarts after each roll";
    // Rolling None is a normal outcome here, whereas asking SpawnTask for None is an error.
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(SpawningSystemTests, TheFreeTierIsOneBelowThePurchaseTierAndAnnouncedOnlyWhenItChanges) {
    Start();
    int heard = 0;
    GetSpawning().OnUnitTierChange.Subscribe([&] { ++heard; });
    struct Step {
        int purchaseTier;
        int freeTier;
        int announcements;
    };
    // Purchase tiers 1 and 2 both give free tier 1, the tier it starts with, so neither is
    // announced. 5 gives 4, the first change; 0 is held at 1, the second.
    for (const Step& step : {Step{1, 1, 0}, Step{2, 1, 0}, Step{5, 4, 1}, Step{0, 1, 2}}) {
        GetSpawning().UpdateUnitTier(step.purchaseTier);
        EXPECT_EQ(GetSpawning().GetUnitTier(), step.freeTier) << step.purchaseTier;
        EXPECT_EQ(heard, step.announcements) << step.purchaseTier;
    }
}

TEST_F(SpawningSystemTests, TimeAwayReplaysTheFreeSpawnsWithinTheLimitAndKeepsTheWholeSecondsLeft) {
    struct Case {
        double seconds;
        float timer;
        int limit;
        bool firstLoading;
        size_t spawners;
        float timerAfter;
        float specialAfter;
    };
    // The clock and the time away are added and rounded to whole seconds: 3.3 + 100.4 = 103.7
    // becomes 104, which is 10 spawns of 10 s and 4 s left. At the limit, the periods still pass
    // without spawns: 35 s with room for 2 leaves 5 s. Negative time changes nothing. On a first
    // loading the special clock stays at 0.
    const Case cases[] = {
        {100.4, 3.3f, 20, false, 10, 4.0f, 100.4f},
        {0.0, 2.5f, 20, false, 0, 2.0f, 0.0f},
        {35.0, 0.0f, 2, true, 2, 5.0f, 0.0f},
        {-50.0, 3.0f, 20, false, 0, 3.0f, 0.0f},
        // Ten years: the limit stops the spawns, and the clock keeps the very seconds left over.
        {10 * 365 * 24 * 3600.0, 3.0f, 2, true, 2, 3.0f, 0.0f},
    };
    // Set once for the whole table: it outlasts the Restart in the loop, while the limit differs
    // from case to case.
    spawningSettings.generalTimer = 10.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s away with the clock at " << c.timer);
        Restart();
        quantitativeUnitSettings.defaultMaximumUnitsOnLevel = c.limit;
        Start(0, 4);
        SetState(GameplayStateType::SimulateTime);
        GetSpawning().SetTimer(c.timer);
        Finish(GetSpawning().SimulateTimeTask(c.seconds, c.firstLoading));
        EXPECT_EQ(CellsOf(ObjectType::Spawner).size(), c.spawners);
        EXPECT_EQ(GetUnits().GetUnitsCount(), static_cast<int>(c.spawners));
        EXPECT_FLOAT_EQ(GetSpawning().GetTimer(), c.timerAfter);
        EXPECT_NEAR(GetSpawning().GetSpecialTimer(), c.specialAfter, 1e-3f);
    }
}

TEST_F(SpawningSystemTests, TimeAwayFindsTheRestoredSpecialSpawnerAndLeavesItsClockStill) {
    spawningSettings.generalTimer = 10.0f;
    Start();
    // As a restore puts it back: without the spawning system knowing.
    Place("templates/spawners/UnitSpecial", Cell(3, 2));
    // Makes sure the system does not know the spawner beforehand, so finding it below is the work
    // of the simulation.
    ASSERT_EQ(GetSpawning().GetSpecialSpawner(), nullptr);
    Finish(GetSpawning().SimulateTimeTask(25.0, false));
    EXPECT_EQ(GetSpawning().GetSpecialSpawner(), SpawnerOn(Cell(3, 2)));
    // The 25 s away would otherwise have been added to this clock, as they are when no special
    // spawner stands.
    EXPECT_FLOAT_EQ(GetSpawning().GetSpecialTimer(), 0.0f);
}

TEST_F(SpawningSystemTests, AResetStartsTheLevelOverWithFreeUnitsOfTierOne) {
    Start();
    Spawn(SpawnerContentType::UnitSpecial, Cell(0, 0), 1);
    // Purchase tier 6 makes the free tier 5, so the reset has a change to announce.
    GetSpawning().UpdateUnitTier(6);
    GetSpawning().SetTimer(42.0f);
    Play(0.5);
    // Counted from here on, so that the tier change above is not included.
    int heard = 0;
    GetSpawning().OnUnitTierChange.Subscribe([&] { ++heard; });
    GetSpawning().Reset();
    EXPECT_EQ(GetSpawning().GetUnitTier(), 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(GetSpawning().GetTimer(), 0.0f);
    EXPECT_EQ(GetSpawning().GetSpecialTimer(), 0.0f);
    EXPECT_EQ(GetSpawning().GetSpecialSpawner(), nullptr);
}

}  // namespace
}  // namespace Gameplay::Testing
