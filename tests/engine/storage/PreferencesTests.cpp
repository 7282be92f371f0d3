/*
 * Checks the preference store against a real SQLite file in a temporary folder. The fixture keeps
 * one DataFolder open for the whole test and builds Preferences on it, and Reopen replaces that
 * object so a test can see what really reached the disk. Where a test needs an outside party, it
 * opens its own SQLite connection or rewrites the file's bytes. Failures of the store are observed
 * through the log lines the base fixture collects, since saving and opening are expected to report
 * them there and carry on.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "StorageTestFolder.h"
#include "engine/core/Errors.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;

class PreferencesTests : public StorageTestFolder {
protected:
    void SetUp() override {
        // The base runs first because it creates the folder that the next two lines use.
        StorageTestFolder::SetUp();
        _dataFolder.emplace(DataFolder::Open(folder));
        databasePath = folder / "preferences.db";
    }

    void TearDown() override {
        // Reverse order of creation: the preferences were built on the data folder, so they close
        // first, and the base deletes the files last.
        preferences.reset();
        _dataFolder.reset();
        StorageTestFolder::TearDown();
    }

    // As the next start of the game would find them.
    Preferences& Reopen() {
        // The old object is closed before the new one is built; make_unique alone would construct
        // the second while the first still had the database open. References from earlier calls
        // dangle after this line, and changes that were not saved are lost.
        preferences.reset();
        preferences = std::make_unique<Preferences>(*_dataFolder);
        return *preferences;
    }

    // Runs SQL on the database through a connection of its own.
    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        // sqlite3_open creates the file if there is none, which the damage cases use to build a
        // database with a foreign table. A failed ASSERT leaves only this helper, not the calling
        // test.
        ASSERT_EQ(sqlite3_open(databasePath.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    std::filesystem::path databasePath;
    // Null until the first Reopen, so a test can prepare the file before the store sees it.
    std::unique_ptr<Preferences> preferences;

private:
    std::optional<DataFolder> _dataFolder;
};

// Keys and strings that break SQL built by splicing, and bytes that text handling would drop.
const std::string HOSTILE_KEYS[] = {
    "volume", "it's", "\"; DROP TABLE preferences; --", "') OR 1=1; --", std::string("nul\0inside", 10), "",
};

TEST_F(PreferencesTests, ValuesOfEveryTypeSurviveAReopen) {
    Preferences& first = Reopen();
    EXPECT_FALSE(first.IsDirty());
    // Each value contains its key, so the same awkward bytes pass through both columns. The key
    // with the zero byte is built with an explicit length of 10, as it would otherwise end at
    // "nul".
    for (const std::string& key : HOSTILE_KEYS) first.SetString(key, key + " = 'value'");
    first.SetInt("min", std::numeric_limits<int>::min());
    first.SetInt("max", std::numeric_limits<int>::max());
    // Whole floats and number-like text are the values a database could quietly turn into
    // integers. Since reads are strict about type, 2.0f must come back as a float and "12" as a
    // string.
    first.SetFloat("whole", 2.0f);
    first.SetFloat("tenth", 0.1f);
    first.SetFloat("infinite", -std::numeric_limits<float>::infinity());
    first.SetString("number text", "12");
    first.SetString("unicode", "Grüße, 世界");
    EXPECT_TRUE(first.IsDirty());
    first.Save();
    EXPECT_FALSE(first.IsDirty());

    Preferences& second = Reopen();
    for (const std::string& key : HOSTILE_KEYS) EXPECT_EQ(second.GetString(key), key + " = 'value'") << key;
    EXPECT_EQ(second.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(second.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(second.GetFloat("whole"), 2.0f);
    // Compared exactly: 0.1f has no exact binary form, but a float widened to double and narrowed
    // again keeps its value, so nothing may be lost on the way.
    EXPECT_EQ(second.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(second.GetFloat("infinite"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(second.GetString("number text"), "12");
    EXPECT_EQ(second.GetString("unicode"), "Grüße, 世界");
    // Loading must not count as a change, or each start would cause a needless save.
    EXPECT_FALSE(second.IsDirty());
    EXPECT_TRUE(GetLines(Log::Level::Warning).empty());
}

TEST_F(PreferencesTests, ReadingAsAnotherTypeGivesTheDefault) {
    Preferences& first = Reopen();
    first.SetInt("int", 3);
    first.SetFloat("float", 2.0f);
    first.SetString("string", "12");
    first.Save();

    // The same answers from memory and from the database.
    auto expectDefaults = [](const Preferences& current) {
        // The defaults differ from what a conversion would give: 3 read as a float would be 3.0
        // and "12" read as an int would be 12, so a result of -1 proves that nothing was
        // converted.
        EXPECT_EQ(current.GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(current.GetString("int", "default"), "default");
        EXPECT_EQ(current.GetInt("float", -1), -1);
        EXPECT_EQ(current.GetString("float", "default"), "default");
        EXPECT_EQ(current.GetInt("string", -1), -1);
        EXPECT_EQ(current.GetFloat("string", -1.0f), -1.0f);
        EXPECT_EQ(current.GetInt("missing", -1), -1);
        EXPECT_TRUE(current.HasKey("string"));
        EXPECT_FALSE(current.HasKey("missing"));
    };
    expectDefaults(first);
    expectDefaults(Reopen());
}

TEST_F(PreferencesTests, NanIsRefusedAndChangesNothing) {
    Preferences& current = Reopen();
    current.SetFloat("speed", 1.5f);
    // Saving first clears the dirty flag, so the check at the end shows that the refused call did
    // not set it.
    current.Save();
    EXPECT_THROW(current.SetFloat("speed", std::nanf("")), ArgumentOutOfRangeError);
    EXPECT_EQ(current.GetFloat("speed"), 1.5f);
    EXPECT_FALSE(current.IsDirty());
}

TEST_F(PreferencesTests, DeletionsPersistAndOnlyRealChangesMakeItDirty) {
    Preferences& first = Reopen();
    first.SetInt("a", 1);
    first.SetInt("b", 2);
    first.SetString("c", "three");
    first.Save();

    // Storing the value already there and deleting a missing key are both no-ops, so neither may
    // mark the store dirty.
    first.SetInt("b", 2);
    first.DeleteKey("missing");
    EXPECT_FALSE(first.IsDirty());
    first.DeleteKey("a");
    EXPECT_FALSE(first.HasKey("a"));
    EXPECT_TRUE(first.IsDirty());
    first.Save();

    Preferences& second = Reopen();
    EXPECT_FALSE(second.HasKey("a"));
    EXPECT_EQ(second.GetInt("b"), 2);
    EXPECT_EQ(second.GetString("c"), "three");
    // The deletion and the new key go into the same save, and their order matters: clearing after
    // adding "d" would lose it.
    second.DeleteAll();
    EXPECT_FALSE(second.HasKey("b"));
    second.SetInt("d", 4);
    second.Save();
    second.SetInt("unsaved", 5);

    Preferences& third = Reopen();
    EXPECT_FALSE(third.HasKey("b"));
    EXPECT_FALSE(third.HasKey("c"));
    EXPECT_FALSE(third.HasKey("unsaved"));
    EXPECT_EQ(third.GetInt("d"), 4);
}

// A value set after every save (a timer) is committed by each save with its latest value, and a save commits only
// what changed since the one before.
TEST_F(PreferencesTests, EachSaveCommitsTheLatestValueOfWhatChangedSinceTheLastOne) {
    Preferences& first = Reopen();
    first.SetFloat("timer", 1.5f);
    first.SetInt("other", 1);
    first.Save();
    EXPECT_FALSE(first.IsDirty());
    // Written behind the game's back: a save that re-committed old changes would overwrite it.
    RunSql("UPDATE preferences SET value = 99 WHERE key = 'other'");
    for (float timer : {2.0f, 2.5f, 3.0f}) {
        first.SetFloat("timer", timer);
        EXPECT_TRUE(first.IsDirty());
        first.Save();
        EXPECT_FALSE(first.IsDirty());
    }
    // The deletion is the last thing committed. The 4.0 set afterwards is never saved, so the
    // reopened store must not have the key at all.
    first.DeleteKey("timer");
    first.Save();
    first.SetFloat("timer", 4.0f);

    Preferences& second = Reopen();
    EXPECT_FALSE(second.HasKey("timer")) << "the value set after the last save was never committed";
    // 99 is still there after four further saves of "timer", so those saves did not write "other"
    // again.
    EXPECT_EQ(second.GetInt("other"), 99);
    second.SetFloat("timer", 5.0f);
    second.Save();
    EXPECT_FLOAT_EQ(Reopen().GetFloat("timer"), 5.0f);
}

TEST_F(PreferencesTests, FailedSaveKeepsTheChangesForTheNextSave) {
    Preferences& current = Reopen();
    current.SetInt("kept", 1);
    current.Save();
    // The pending work is deliberately mixed: a change, a deletion of everything and an addition.
    // The retry must apply all of it in effect, leaving "kept" gone and "added" present.
    current.SetInt("kept", 2);
    current.DeleteAll();
    current.SetString("added", "yes");

    // Another connection holding the write lock makes the commit fail.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(databasePath.c_str(), &blocker), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first write and
    // block nothing here.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    current.Save();
    // The failed save does not throw. It leaves the store dirty and logs one error that names the
    // database file.
    EXPECT_TRUE(current.IsDirty());
    auto errors = GetLines(Log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0].text, HasSubstr(databasePath.string()));
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    current.Save();
    EXPECT_FALSE(current.IsDirty());
    Preferences& reopened = Reopen();
    EXPECT_FALSE(reopened.HasKey("kept"));
    EXPECT_EQ(reopened.GetString("added"), "yes");
    // Still the one error from the blocked save: neither the retry nor the reopening logged
    // another.
    EXPECT_EQ(GetLines(Log::Level::Error).size(), 1u);
}

TEST_F(PreferencesTests, DamagedDatabaseIsSetAsideAndPlayGoesOn) {
    struct Case {
        const char* name;
        // Run inside the loop, after the files of the previous case are gone, so each case damages
        // a fresh start.
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"text", [&] { WriteFile(databasePath, std::string(1000, 'x')); }},
        {"one byte", [&] { WriteFile(databasePath, "x"); }},
        {"table of another shape", [&] { RunSql("CREATE TABLE preferences (name TEXT, setting TEXT)"); }},
        {"table without a unique key", [&] { RunSql("CREATE TABLE preferences (key TEXT, value)"); }},
        {"damaged page",
         [&] {
             Preferences& filled = Reopen();
             // 200 values of 100 characters are at least 20,000 bytes, which is more than the
             // three 4096-byte pages (12,288 bytes) required below.
             for (int i = 0; i < 200; ++i) filled.SetString("key " + std::to_string(i), std::string(100, 'v'));
             filled.Save();
             // Closed before the file is read, so that SQLite has put everything committed into
             // the main file and no connection is open while it is overwritten.
             preferences.reset();
             std::string bytes = ReadFile(databasePath);
             // Bytes 4096 to 8191 are overwritten below. The first page stays whole, so the file
             // still looks like a database and the damage shows only when the table is read.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // The table's root page, after the schema on the first one.
             std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\x7f');
             WriteFile(databasePath, bytes);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Leftovers would mislead the next case: side files belong to the old database, and an old
        // ".corrupt" copy could be taken for the new one.
        for (const char* suffix : {"", "-wal", "-shm", ".corrupt"})
            std::filesystem::remove(databasePath.string() + suffix);
        test.damage();
        // Read before the store opens the file, to prove below that it was set aside byte for
        // byte.
        std::string damaged = ReadFile(databasePath);
        // Earlier cases logged errors of their own; without this the count of one would not hold.
        lines.clear();

        Preferences& current = Reopen();
        auto errors = GetLines(Log::Level::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0].text, HasSubstr(databasePath.string()));
        EXPECT_EQ(ReadFile(folder / "preferences.db.corrupt"), damaged);
        EXPECT_FALSE(current.HasKey("key 0"));

        current.SetInt("volume", 7);
        current.Save();
        EXPECT_FALSE(current.IsDirty());
        // The replacement is an ordinary database: it keeps a value over another start, and that
        // start reports no further error.
        EXPECT_EQ(Reopen().GetInt("volume"), 7);
        EXPECT_EQ(GetLines(Log::Level::Error).size(), 1u);
    }
}

}  // namespace
}  // namespace Engine
