/*
 * Checks how records reach the disk and come back, using a scratch folder and a test application
 * that each test gets anew. CardsRecord and ChestsRecord are stored in the binary form and
 * TutorialRecord as JSON, and the two forms fail differently: an unreadable binary file is logged
 * and replaced by defaults in memory, while an unreadable JSON file throws to the caller. In both
 * cases the bytes are first kept in a copy ending in .corrupt. Tests put raw bytes at GetFilePath,
 * call the record's own load, save or delete, then compare the folder and the log.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/records/BfSerialized.h"
#include "framework/records/JsonSerialized.h"
#include "framework/records/PersistentDataPath.h"
#include "support/fixtures/FileSizeLimit.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Passing itself to the base gives the base the record type, so LoadOrCreate returns a CardsRecord
// and the file takes the name set below.
struct CardsRecord : BfSerialized<CardsRecord> {
    std::vector<int32_t> Tiers;
    std::string Owner;

    static void DescribeRecord(RecordClass<CardsRecord>& record) {
        record.SetName("Gameplay.Tests.CardsRecord");
        record.Add("Tiers", &CardsRecord::Tiers);
        record.Add("Owner", &CardsRecord::Owner);
    }
};

// Serves only to produce a well-formed stream of another class, which is then put in the place of
// the cards file.
struct ChestsRecord : BfSerialized<ChestsRecord> {
    DateTime Chest1;

    static void DescribeRecord(RecordClass<ChestsRecord>& record) {
        record.SetName("Gameplay.Tests.ChestsRecord");
        record.Add("Chest1", &ChestsRecord::Chest1);
    }
};

struct TutorialRecord : JsonSerialized<TutorialRecord> {
    std::vector<std::string> shown;
    std::vector<std::string> repeat;
    // The default differs from zero, so a test can tell a member left alone from one that was set
    // to 0.
    int32_t level = -1;

    static void DescribeRecord(RecordClass<TutorialRecord>& record) {
        // The member names below become the keys of the JSON text, in the order they are added.
        record.SetName("Gameplay.Tests.TutorialRecord");
        record.Add("shown", &TutorialRecord::shown);
        record.Add("repeat", &TutorialRecord::repeat);
        record.Add("level", &TutorialRecord::level);
    }
};

// Compared as a whole line, so it must change together with the name that CardsRecord gives
// itself.
constexpr std::string_view ERROR_LINE =
    "An error occurred while reading the Gameplay.Tests.CardsRecord file. The file may have been modified. The "
    "default values are used.";

using ::Testing::FileSizeLimit;

class RecordFileTests : public ::testing::Test {
protected:
    // Storage is opened before the test body runs, since the file paths come from the
    // application's data folder.
    RecordFileTests() { app.Get().OpenStorage(folder.GetPath()); }

    static std::string ReadFile(const std::filesystem::path& path) {
        // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty
        // string, just as an empty file does.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The names in the data folder, sorted, without the folder's lock.
    [[nodiscard]] std::vector<std::string> ListFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.GetPath())) {
            std::string name = entry.path().filename().string();
            // Names with "preferences" are left out too, so a commit of the preferences does not
            // disturb the lists. Copies ending in .corrupt do stay in.
            if (name.find("lock") == std::string::npos && name.find("preferences") == std::string::npos)
                names.push_back(name);
        }
        // A directory is walked in no set order, while ElementsAre compares by position.
        std::ranges::sort(names);
        return names;
    }

    static CardsRecord MakeCards() {
        CardsRecord cards;
        // Not in ascending order, so a load that sorted or reordered them would show.
        cards.Tiers = {1, 4, 2};
        cards.Owner = "Shelter";
        return cards;
    }

    // Declared before the application so that it is destroyed after it: the folder outlives the
    // storage opened in it.
    Testing::ScratchFolder folder;
    Testing::TestApplication app;
};

TEST_F(RecordFileTests, FilesAreNamedAfterTheFullTypeNameInTheDataFolder) {
    EXPECT_EQ(PersistentDataPath::GetValue(), app.Get().GetDataFolder().GetPath());
    EXPECT_EQ(CardsRecord::GetFilePath(), folder.GetPath() / "Gameplay.Tests.CardsRecord.gd");
    EXPECT_EQ(TutorialRecord::GetFilePath(), folder.GetPath() / "Gameplay.Tests.TutorialRecord.json");
}

TEST_F(RecordFileTests, TheDataPathCreatesItsFolderOnFirstUseOnly) {
    // With the folder gone before the first call, its presence afterwards can only come from that
    // call.
    std::filesystem::remove_all(folder.GetPath());
    EXPECT_TRUE(std::filesystem::is_directory(PersistentDataPath::GetValue()));
    // Removed once more, the folder stays away: a later call returns the same path and creates
    // nothing.
    std::filesystem::remove_all(folder.GetPath());
    EXPECT_EQ(PersistentDataPath::GetValue(), app.Get().GetDataFolder().GetPath());
    EXPECT_FALSE(std::filesystem::exists(folder.GetPath()));
}

// Having no file is the normal first start, so it must leave no line in the log, and loading alone
// must not create a file.
TEST_F(RecordFileTests, NoFileGivesTheDefaultRecordSilentlyAndWritesNone) {
    CardsRecord cards = CardsRecord::LoadOrCreate();
    TutorialRecord tutorial = TutorialRecord::LoadOrCreate();
    EXPECT_TRUE(cards.Tiers.empty());
    EXPECT_EQ(tutorial.level, -1);
    EXPECT_TRUE(app.GetLog().GetLines().empty());
    EXPECT_THAT(ListFiles(), ElementsAre());
}

TEST_F(RecordFileTests, ASavedRecordLoadsBackAndHasThePreferencesCommittedThatFrame) {
    app.Get().GetPreferences().SetInt("Level", 3);
    app.RunFrames(1);
    // Shows that an ordinary frame leaves the change uncommitted. Without this the check after the
    // save would prove nothing, so the test stops here if it fails.
    ASSERT_TRUE(app.Get().GetPreferences().IsDirty());

    // Saving does not need to commit the preferences at once; the frame that follows must have
    // done it.
    MakeCards().SaveToFile();
    app.RunFrames(1);
    EXPECT_FALSE(app.Get().GetPreferences().IsDirty());
    CardsRecord loaded = CardsRecord::LoadOrCreate();
    EXPECT_THAT(loaded.Tiers, ElementsAre(1, 4, 2));
    EXPECT_EQ(loaded.Owner, "Shelter");
    EXPECT_THAT(ListFiles(), ElementsAre("Gameplay.Tests.CardsRecord.gd"));
}

TEST_F(RecordFileTests, AnUnreadableFileGivesTheDefaultAndTheErrorLineAndIsCopiedAsideUntouched) {
    ChestsRecord chests;
    // Any date would do, as the stream is refused for its class.
    chests.Chest1 = DateTime::GetMaxValue();
    std::string cards = BinaryRecord::Write(MakeCards());
    struct Case {
        std::string name;
        std::string bytes;
    };
    std::vector<Case> cases{
        {"an empty file", ""},
        {"another record's file", BinaryRecord::Write(chests)},
        {"a damaged record", cards.substr(0, cards.size() / 2)},
    };
    std::filesystem::path path = CardsRecord::GetFilePath();
    for (const Case& unreadable : cases) {
        SCOPED_TRACE(unreadable.name);
        // Lines from the case before would otherwise count, and exactly one error is expected for
        // each file.
        app.GetLog().Clear();
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the load.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << unreadable.bytes;

        CardsRecord loaded = CardsRecord::LoadOrCreate();
        EXPECT_TRUE(loaded.Tiers.empty());
        EXPECT_THAT(app.GetLog().GetErrors(), ElementsAre(ERROR_LINE));
        EXPECT_EQ(ReadFile(path), unreadable.bytes);
        // Each case finds its own bytes here, so a later copy must replace the earlier one.
        EXPECT_EQ(ReadFile(folder.GetPath() / "Gameplay.Tests.CardsRecord.gd.corrupt"), unreadable.bytes);
    }
}

// The record's end is marked within the stream, so a tail left in the file does no harm and is not
// an error.
TEST_F(RecordFileTests, BytesAfterTheRecordAreNotLookedAt) {
    MakeCards().SaveToFile();
    std::ofstream(CardsRecord::GetFilePath(), std::ios::binary | std::ios::app) << "older, longer bytes";
    EXPECT_THAT(CardsRecord::LoadOrCreate().Tiers, ElementsAre(1, 4, 2));
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(RecordFileTests, SavingReplacesTheWholeFileOrLeavesTheOldOneWhole) {
    CardsRecord large = MakeCards();
    // The first file is much longer than the second, so writing over it in place would leave a
    // tail that the comparison finds.
    large.Tiers.assign(1000, 7);
    large.SaveToFile();
    CardsRecord small = MakeCards();
    small.SaveToFile();
    EXPECT_EQ(ReadFile(CardsRecord::GetFilePath()), BinaryRecord::Write(small));

    // At four bytes each the tiers alone take 400,000 bytes, far over the limit of 65,536 set
    // below, so the write fails partway.
    large.Tiers.assign(100'000, 7);
    {
        // The block confines the limit to the failing save.
        FileSizeLimit limit(64 * 1024);
        EXPECT_THROW(large.SaveToFile(), Engine::StorageError);
    }
    EXPECT_EQ(ReadFile(CardsRecord::GetFilePath()), BinaryRecord::Write(small));
    // A failed save must leave no partly written file beside the old one.
    EXPECT_THAT(ListFiles(), ElementsAre("Gameplay.Tests.CardsRecord.gd"));
}

// Losing the only copy of unreadable data is worse than a failed save, so both saving and deleting
// must throw while the copy cannot be made. Loading still gives the defaults.
TEST_F(RecordFileTests, AnUnreadableFileIsNotReplacedBeforeItsCopyIsMade) {
    std::filesystem::path path = CardsRecord::GetFilePath();
    std::filesystem::path copy = path.string() + ".corrupt";
    std::ofstream(path, std::ios::binary) << "damaged";
    std::filesystem::create_directory(copy);  // in the way of the copy

    EXPECT_TRUE(CardsRecord::LoadOrCreate().Tiers.empty());
    EXPECT_THROW(MakeCards().SaveToFile(), Engine::StorageError);
    EXPECT_THROW(CardsRecord::Delete(), Engine::StorageError);
    EXPECT_EQ(ReadFile(path), "damaged");

    // With the way clear, the same save first makes the copy and then replaces the file.
    std::filesystem::remove(copy);
    MakeCards().SaveToFile();
    EXPECT_EQ(ReadFile(copy), "damaged");
    EXPECT_THAT(CardsRecord::LoadOrCreate().Tiers, ElementsAre(1, 4, 2));
}

TEST_F(RecordFileTests, DeleteRemovesTheFileAndDoesNothingWithoutOne) {
    // Neither file exists yet, and deleting must accept that for both forms.
    EXPECT_NO_THROW(CardsRecord::Delete());
    EXPECT_NO_THROW(TutorialRecord::Delete());
    MakeCards().SaveToFile();
    TutorialRecord().SaveToFile();
    CardsRecord::Delete();
    TutorialRecord::Delete();
    EXPECT_THAT(ListFiles(), ElementsAre());
}

TEST_F(RecordFileTests, AJsonRecordIsIndentedTextOfItsMembersInOrder) {
    TutorialRecord tutorial;
    tutorial.shown = {"Fight", "Merge1"};
    tutorial.level = 3;
    tutorial.SaveToFile();
    // The text is compared exactly: four spaces a level, an empty list on one line, and no line
    // break at the end.
    EXPECT_EQ(ReadFile(TutorialRecord::GetFilePath()),
              "{\n"
              "    \"shown\": [\n"
              "        \"Fight\",\n"
              "        \"Merge1\"\n"
              "    ],\n"
              "    \"repeat\": [],\n"
              "    \"level\": 3\n"
              "}");

    TutorialRecord loaded = TutorialRecord::LoadOrCreate();
    EXPECT_EQ(loaded.shown, tutorial.shown);
    EXPECT_TRUE(loaded.repeat.empty());
    EXPECT_EQ(loaded.level, 3);

    // A member the file does not have keeps its default.
    std::ofstream(TutorialRecord::GetFilePath(), std::ios::trunc) << R"({"repeat": ["Fight"]})";
    loaded = TutorialRecord::LoadOrCreate();
    EXPECT_THAT(loaded.repeat, ElementsAre("Fight"));
    EXPECT_EQ(loaded.level, -1);
}

TEST_F(RecordFileTests, AJsonFileThatDoesNotFitFailsToTheCallerAndIsCopiedAside) {
    std::filesystem::path path = TutorialRecord::GetFilePath();
    // In order: text cut short, a list instead of an object, a number for a list, a number for a
    // string, and three numbers that do not fit an int32_t. The last, 3000000000, is whole but
    // above 2147483647.
    for (std::string text : {"{\"shown\": [", "[]", R"({"shown": 5})", R"({"shown": [1]})", R"({"level": 1e20})",
                             R"({"level": 2.5})", R"({"level": 3000000000})"}) {
        SCOPED_TRACE(text);
        std::ofstream(path, std::ios::trunc) << text;
        EXPECT_THROW((void)TutorialRecord::LoadOrCreate(), Engine::FormatError);
        EXPECT_EQ(ReadFile(path), text);
        EXPECT_EQ(ReadFile(path.string() + ".corrupt"), text);
    }
}

}  // namespace
}  // namespace Brennic
