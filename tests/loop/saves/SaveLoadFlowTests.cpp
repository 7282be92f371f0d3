/*
 * Plays the real game through text commands on a folder of save files, quits it, starts it again
 * and compares the field before and after. The fixture carries the clock time of the last quit
 * from one run to the next, so that a restart can be made to look as if no time had passed. One
 * game runs at a time: a test starts it, sends commands, pauses to have a snapshot written, and
 * quits before the next start. The later tests damage the files in between or stop them from being
 * written, and check what the next start falls back on.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/saves/RestorePoint.h"
#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "loop/saves/SaveLoadSystem.h"
#include "support/driver/CommandLoop.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"
#include "support/fixtures/FileSizeLimit.h"
#include "support/fixtures/TestApplication.h"

namespace Gameplay::Testing {
namespace {

using nlohmann::json;

// What a restart must give back: the grid with every object's kind, cells, tier, health and factory state, the unit
// counter and the currencies.
json Field(const json& state) {
    // Keys left out here, such as "errors" and "state", may differ between two runs without
    // failing a comparison. The json is const, so each key must be present: reading a missing one
    // is undefined in nlohmann::json.
    return {{"unitsCount", state["unitsCount"]}, {"coins", state["coins"]},         {"coinsTotal", state["coinsTotal"]},
            {"pills", state["pills"]},           {"banknotes", state["banknotes"]}, {"level", state["level"]},
            {"cards", state["cards"]},           {"objects", state["objects"]}};
}

// Looks at the first cell of an object alone, and returns false for an empty object list.
bool HasUnitOn(const json& state, const std::vector<int>& cell) {
    for (const json& object : state["objects"]) {
        if (object["type"] == "Unit" && object["cells"][0].get<std::vector<int>>() == cell) return true;
    }
    return false;
}

// The real game on a data folder that outlives each run, started again at the clock time it stopped at.
class SaveLoadFlowTests : public ::testing::Test {
protected:
    // The new driver is built before the assignment drops the old one, so Quit has to come before
    // a second Start or two games would exist at once. The command loop is made last because it is
    // built on the driver.
    void Start(const std::filesystem::path& dataFolder, double unixSeconds) {
        _driver = std::make_unique<::Testing::Driver>(
            ::Testing::Driver::Settings{.dataFolder = dataFolder, .unixSeconds = unixSeconds});
        _commands = std::make_unique<::Testing::CommandLoop>(*_driver);
    }
    // Reads the clock first, since the driver that owns the application is gone afterwards. The
    // stored time is where the next start picks up. The command loop goes before the driver it was
    // built on.
    void Quit() {
        _quitAt = _driver->GetApplication().GetClock().GetUnixSeconds();
        Do("quit");
        _commands.reset();
        _driver.reset();
    }
    // A command without an answer gives a null json, which Do then reports as a failure because it
    // is not {"ok": true}.
    json Ask(std::string_view command) {
        std::optional<std::string> answer = _commands->Execute(command);
        return answer ? json::parse(*answer) : json();
    }
    // Uses EXPECT, so a refused command is reported with its text and the test still goes on.
    void Do(std::string_view command) { EXPECT_EQ(Ask(command), json({{"ok", true}})) << command; }
    // Reads from the running game how long it believes it was away. A missing system is recorded
    // as a failure and counted as 0.0, which avoids a null dereference.
    double AbsenceSeconds() {
        auto* saves = ::Testing::GameProbe(_driver->GetApplication()).Find<SaveLoadSystem>();
        EXPECT_NE(saves, nullptr);
        return saves ? saves->GetAbsenceTime().count() : 0.0;
    }

    // Plays with the bot, then pauses (a snapshot) and quits: the field as the files keep it.
    json PlayAndQuit(const std::filesystem::path& dataFolder, int seconds) {
        Start(dataFolder, _quitAt);
        Do("ready");
        Do(fmt::format("bot {}", seconds));
        Do("pause");
        // The state has to be read between the pause and Quit: earlier it could differ from the
        // snapshot, later there is no driver to ask.
        json field = Field(Ask("state"));
        Quit();
        return field;
    }
    // A fresh level 1 as its content makes it.
    json FreshField() {
        ::Testing::ScratchFolder fresh;
        // Uses a folder of its own so that `data` stays untouched. It still moves _quitAt on, so a
        // caller that needs the earlier quit time must keep it first.
        Start(fresh.GetPath() / "data", _quitAt);
        Do("ready");
        json field = Field(Ask("state"));
        Quit();
        return field;
    }
    // Starts again on `dataFolder` so that the restore finds no time away since the last quit. The clock runs while
    // the level loads, and those seconds are time away like any other, so a start on a copy of the folder measures
    // them and the real start begins that much (and half a frame) earlier.
    json StartAgain(const std::filesystem::path& dataFolder) {
        // Kept in a local because Quit on the copy overwrites _quitAt.
        const double quitAt = _quitAt;
        const std::filesystem::path probe = scratch.GetPath() / "probe";
        // A test may restart more than once, and copying over files left from the last probe would
        // throw without an overwrite option.
        std::filesystem::remove_all(probe);
        std::filesystem::copy(dataFolder, probe, std::filesystem::copy_options::recursive);
        Start(probe, quitAt);
        Do("ready");
        const double loading = AbsenceSeconds();
        Quit();

        // If loading takes 0.5 seconds, the game starts 0.5 seconds and half a frame before the
        // quit time, and by the end of the load the clock stands half a frame short of it. The
        // absence is then minus half a frame.
        Start(dataFolder, quitAt - loading - ::Testing::Driver::FrameStep / 2);
        Do("ready");
        const double away = AbsenceSeconds();
        EXPECT_LE(away, 0.0) << "the load took longer than it did on the copy";
        // With the line above this accepts more than minus one frame and at most zero, which
        // leaves half a frame of slip on either side of the aim. The game is left running for the
        // caller to question, and must be quit before another Start.
        EXPECT_GT(away, -::Testing::Driver::FrameStep);
        return Field(Ask("state"));
    }

    ::Testing::LogCapture log;
    ::Testing::ScratchFolder scratch;
    // Depends on `scratch` being declared above, because members are initialised in the order of
    // declaration.
    std::filesystem::path data = scratch.GetPath() / "data";
    double _quitAt = ::Testing::Driver::DefaultUnixSeconds;
    // Declared before _commands, so a test that ends without Quit destroys the command loop first
    // and the driver after it.
    std::unique_ptr<::Testing::Driver> _driver;
    std::unique_ptr<::Testing::CommandLoop> _commands;
};

TEST_F(SaveLoadFlowTests, QuittingAndStartingAgainAtTheSameTimeGivesTheSameField) {
    json before = PlayAndQuit(data, 150);
    // Two empty fields would also be equal, so the comparison proves something only when the bot
    // has built something.
    ASSERT_GT(before["objects"].size(), 0u);
    json after = StartAgain(data);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Ask("state")["errors"], 0);

    // And again after more play, over a point that now has a backup.
    Do("bot 60");
    Do("pause");
    before = Field(Ask("state"));
    Quit();
    EXPECT_EQ(StartAgain(data), before);
    EXPECT_EQ(Ask("state")["errors"], 0);
}

TEST_F(SaveLoadFlowTests, AUnitDraggedAtTheQuitComesBackOnItsHomeCellAndStaysCounted) {
    Start(data, _quitAt);
    Do("ready");
    Do("bot 40");
    json state = Ask("state");
    // The loop below keeps the last unit it meets. Without a unit this stays empty and the size
    // check stops the test before the indexing.
    std::vector<int> home;
    for (const json& object : state["objects"]) {
        if (object["type"] == "Unit") home = object["cells"][0].get<std::vector<int>>();
    }
    ASSERT_EQ(home.size(), 2u) << "the bot bought no unit";
    // Taken before the unit is lifted, so the final comparison demands the home cell and the unit
    // counter as they were before the drag.
    json before = Field(state);
    // Held over the next cell of its row, which is in view with it.
    Do(fmt::format("hold {} {} {} {}", home[0], home[1], home[0] == 8 ? 7 : home[0] + 1, home[1]));
    // An empty home cell proves that the drag has really begun. If the hold had missed, the test
    // would pass as a plain save and load.
    auto* grid = ::Testing::GameProbe(_driver->GetApplication()).Find<LevelGrid>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->TryGetCell({home[0], home[1]})->GetEntity(), nullptr)
        << "the unit is not in hand: the snapshot would not be taken during a drag";
    Do("pause");
    Quit();
    json after = StartAgain(data);
    EXPECT_TRUE(HasUnitOn(after, home));
    EXPECT_EQ(after, before);
}

TEST_F(SaveLoadFlowTests, AGameEndedBetweenTheExitAndTheLevelChangeFinishesTheChange) {
    json fresh = FreshField();
    Start(data, _quitAt);
    Do("ready");
    Do("bot 60");
    // As the exit marks the change before its chest view, and the game ends there.
    _driver->GetApplication().GetPreferences().SetInt("LevelChangePending", 1);
    // Writes a snapshot of the old level while the mark is set, which gives the next start an old
    // grid that it must refuse.
    Do("pause");
    Quit();
    EXPECT_EQ(StartAgain(data)["objects"], fresh["objects"]) << "the old grid is not laid over the level";
    // Loaded while the restarted game is still running: the finished change must leave neither a
    // valid restore point nor the mark behind.
    EXPECT_FALSE(RestorePoint::LoadOrCreate().Valid);
    EXPECT_FALSE(_driver->GetApplication().GetPreferences().HasKey("LevelChangePending"));
}

// What the next start must make of a damaged restore point.
enum class Outcome {
    Backup,  // the backup is restored
    Fresh,   // the level starts afresh
    Either,  // a flip that leaves a readable record may restore it; else the backup
};

// Damage done to the files of a quit game.
struct Damage {
    // Also names the folder the damage is done in, so two entries must not share a name.
    std::string name;
    // Runs while the storage is open on the copied folder, so an entry may edit the bytes of a
    // file or load and save a record.
    std::function<void(const std::filesystem::path& folder)> apply;
    Outcome outcome;
};

// `at` runs from 0 for the first byte to 1 for the last: in a file of 101 bytes, 0.1 gives offset
// 10 and 1.0 gives offset 100. The file must not be empty, because the size is unsigned and one is
// taken from it.
void FlipBit(const std::filesystem::path& file, double at, int bit) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    const auto offset = static_cast<std::streamoff>(static_cast<double>(std::filesystem::file_size(file) - 1) * at);
    stream.seekg(offset);
    char byte = 0;
    stream.get(byte);
    byte = static_cast<char>(byte ^ (1 << bit));
    // The read moved the position on by one, so it is set back to overwrite the same byte. A file
    // stream also needs a seek between reading and writing.
    stream.seekp(offset);
    stream.put(byte);
}

// Saves through the record's own code, so the file stays readable and just its values are
// impossible. This reaches the checks on values, where cut or flipped bytes test the reading.
void ChangeRecord(const std::function<void(RestorePoint&)>& change) {
    RestorePoint point = RestorePoint::LoadOrCreate();
    ASSERT_TRUE(point.Valid);
    change(point);
    point.SaveToFile();
}

// Returns the first match, or null when there is none or its data is of another class. The callers
// below use the result unchecked, so the played field has to hold an object of that type.
template <class T>
T* FindData(RestorePoint& point, ObjectType type) {
    for (SaveDataKeeper& keeper : point.SaveData->GetElements()) {
        if (keeper.Type == type) return dynamic_cast<T*>(keeper.Data.get());
    }
    return nullptr;
}

void Truncate(const std::filesystem::path& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

TEST_F(SaveLoadFlowTests, DamagedRecordsNeverStopTheGameTheBackupOrAFreshLevelIsTaken) {
    json played = PlayAndQuit(data, 150);
    // FreshField and every round of the loop below move _quitAt, so the time that belongs to the
    // files in `data` is kept here.
    const double playedQuitAt = _quitAt;
    json fresh = FreshField();
    const std::filesystem::path point = "Gameplay.Data.Saves.Levels.RestorePoint.gd";
    const std::filesystem::path backup = "Gameplay.Data.Saves.Levels.RestorePointBackup.gd";

    std::vector<Damage> damages = {
        {"truncated", [&](const auto& folder) { Truncate(folder / point); }, Outcome::Backup},
        {"emptied", [&](const auto& folder) { std::filesystem::resize_file(folder / point, 0); }, Outcome::Backup},
        {"header bit flipped", [&](const auto& folder) { FlipBit(folder / point, 0.0, 3); }, Outcome::Backup},
        {"tier below 1",
         [&](const auto&) {
             ChangeRecord([](RestorePoint& p) { FindData<UnitSaveData>(p, ObjectType::Unit)->Tier = 0; });
         },
         Outcome::Backup},
        {"health above 1",
         [&](const auto&) {
             ChangeRecord([](RestorePoint& p) { FindData<UnitSaveData>(p, ObjectType::Unit)->Health = 1.5f; });
         },
         Outcome::Backup},
        {"enemy health not a number",
         [&](const auto&) {
             ChangeRecord([](RestorePoint& p) {
                 // NaN makes every ordered comparison false, so a check that merely asks for
                 // "below 0 or above 1" would let it pass.
                 FindData<CombatTargetSaveData>(p, ObjectType::CombatTarget)->HealthValue = NAN;
             });
         },
         Outcome::Backup},
        {"unknown kind",
         [&](const auto&) {
             ChangeRecord([](RestorePoint& p) { (*p.SaveData)(0, 0).Type = static_cast<ObjectType>(42); });
         },
         Outcome::Backup},
        {"unknown unit kind",
         [&](const auto&) {
             ChangeRecord([](RestorePoint& p) {
                 FindData<UnitSaveData>(p, ObjectType::Unit)->UnitType = static_cast<UnitType>(4);
             });
         },
         Outcome::Backup},
        {"target off the grid",
         [&](const auto&) {
             ChangeRecord([](RestorePoint& p) {
                 auto* unit = FindData<UnitSaveData>(p, ObjectType::Unit);
                 // The flag is cleared so that the coordinate counts as a real target. The columns
                 // run from 0 to 8, which puts 9 just past the edge.
                 unit->CombatTargetIsNull = false;
                 unit->CombatTargetCoordinate.x = 9;
             });
         },
         Outcome::Backup},
        {"grid too small",
         [&](const auto&) {
             ChangeRecord([](RestorePoint& p) { p.SaveData = Brennic::Array2D<SaveDataKeeper>(9, 3); });
         },
         Outcome::Backup},
        {"a kind without its record",
         [&](const auto&) { ChangeRecord([](RestorePoint& p) { (*p.SaveData)(0, 0) = {ObjectType::Mine, nullptr}; }); },
         Outcome::Backup},
        {"both truncated",
         [&](const auto& folder) {
             Truncate(folder / point);
             Truncate(folder / backup);
         },
         Outcome::Fresh},
        {"point truncated and backup impossible",
         [&](const auto& folder) {
             // This backup can be read but holds a negative unit count. With the point cut as
             // well, neither file is usable and the level has to start afresh.
             RestorePointBackup bad = RestorePointBackup::LoadOrCreate();
             ASSERT_TRUE(bad.Valid);
             bad.UnitsCount = -3;
             bad.SaveToFile();
             Truncate(folder / point);
         },
         Outcome::Fresh},
    };
    for (double at : {0.1, 0.35, 0.6, 0.85, 1.0}) {
        // `at` is captured by value because the loop variable is gone by the time the damage is
        // applied. The other names are locals of the test and can be captured by reference.
        damages.push_back({fmt::format("bit flipped at {:.0f}%", at * 100),
                           [&, at](const auto& folder) { FlipBit(folder / point, at, 6); }, Outcome::Either});
    }

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::filesystem::path folder = scratch.GetPath() / damage.name;
        // Every damage gets its own copy of the played files, so one cannot add to another.
        std::filesystem::copy(data, folder, std::filesystem::copy_options::recursive);
        {
            // The records' own operations, on the copied folder.
            ::Testing::TestApplication editor;
            // The storage must be open on the copy before the damage runs, as the records load and
            // save through it. The editor application ends with this block, before the game
            // starts.
            editor.Get().OpenStorage(folder);
            damage.apply(folder);
        }
        // The checks below search the log, so messages from the round before must not be left in
        // it.
        log.Clear();
        _quitAt = playedQuitAt;
        json field = StartAgain(folder);
        EXPECT_EQ(Ask("state")["state"], "Process");
        const bool pointRejected = log.Contains("error occurred while trying to recover data from a recovery point.");
        // An "Either" flip whose record was refused is held to the same rule as "Backup": the
        // whole field must match.
        if (damage.outcome == Outcome::Backup || (damage.outcome == Outcome::Either && pointRejected)) {
            EXPECT_EQ(field, played);
            EXPECT_TRUE(pointRejected);
            EXPECT_FALSE(log.Contains("Starting the level without saves."));
        } else if (damage.outcome == Outcome::Either) {
            // The flipped bit may have changed a value that is still allowed, so the whole field
            // is not compared here.
            EXPECT_EQ(field["unitsCount"], played["unitsCount"]) << "a readable record was not restored";
            EXPECT_FALSE(log.Contains("Starting the level without saves."));
        } else {
            EXPECT_EQ(field["objects"], fresh["objects"]);
            EXPECT_TRUE(log.Contains("[SaveLoadSystem] - Failed to load the level from the backup. Error: "));
            EXPECT_TRUE(log.Contains("Starting the level without saves."));
        }
        // Play goes on and is saved again.
        Do("wait 1");
        Do("pause");
        Quit();
        // Starts once more from the files written after the recovery, to show that they can be
        // loaded in turn.
        json saved = StartAgain(folder);
        EXPECT_EQ(Ask("state")["state"], "Process");
        EXPECT_GT(saved["objects"].size(), 0u);
        Quit();
    }
}

TEST_F(SaveLoadFlowTests, ASnapshotThatCannotBeWrittenIsLoggedAndTheOlderFileStaysWhole) {
    PlayAndQuit(data, 60);
    const std::filesystem::path file = data / "Gameplay.Data.Saves.Levels.RestorePoint.gd";
    std::ifstream oldStream(file, std::ios::binary);
    // The whole file is read before the second run, as the reference for the comparison under the
    // size limit.
    std::string oldBytes((std::istreambuf_iterator<char>(oldStream)), {});
    Start(data, _quitAt);
    Do("ready");
    Do("bot 20");
    {
        ::Testing::FileSizeLimit full(64);
        // The limit covers just this block. The log is cleared inside it, so the message found
        // must come from this pause.
        log.Clear();
        Do("pause");
        EXPECT_TRUE(log.Contains("[SaveLoadSystem] - The level recovery point could not be written"));
        std::ifstream stream(file, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(stream)), {}), oldBytes);
    }
    Do("resume");
    Quit();
}

}  // namespace
}  // namespace Gameplay::Testing
