/*
 * Exercises opening a data folder on the real file system: which files it creates and clears away,
 * where it goes by default, and how it locks out a second user. The fixture supplies an empty
 * temporary folder, and the DataFolder objects are locals of the test bodies, so they are closed
 * before the fixture deletes that folder. The lock is tried both inside one process and from a
 * forked child. Cases that depend on environment variables change them through a scope guard,
 * which puts the old state back when the scope ends.
 */
#include <fstream>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StorageTestFolder.h"
#include "engine/core/Errors.h"
#include "engine/storage/DataFolder.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using DataFolderTests = StorageTestFolder;

// Sets or unsets an environment variable for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : _name(name) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv or unsetenv changes the variable.
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers here pass string
    // literals.
    const char* _name;
    // Empty means the variable did not exist, which makes the destructor unset it instead of
    // leaving it set to an empty value.
    std::optional<std::string> _old;
};

TEST_F(DataFolderTests, OpenCreatesTheFolderAndNamesTheFilesInIt) {
    std::filesystem::path path = folder / "deep" / "data";
    DataFolder dataFolder = DataFolder::Open(path);

    EXPECT_THAT(List(path), ElementsAre(".lock"));
    EXPECT_EQ(dataFolder.GetPath(), path);
    EXPECT_EQ(dataFolder.GetFilePath("records.json"), path / "records.json");
    EXPECT_EQ(dataFolder.GetFilePath("levels/3.json"), path / "levels/3.json");
    // The last path shows that ".." is followed through the whole path: "levels/.." is back at the
    // folder and the second ".." climbs out of it. A ".." that stays inside is not covered here.
    for (const char* outside : {"", "/etc/passwd", "../records.json", "levels/../../records.json"})
        EXPECT_THROW((void)dataFolder.GetFilePath(outside), ArgumentOutOfRangeError) << outside;
}

TEST_F(DataFolderTests, OpeningRemovesWhatWritesCutShortLeftAndKeepsEverythingElse) {
    std::filesystem::path path = folder / "data";
    std::filesystem::create_directories(path);
    // The first two names end in ".tmp." plus six characters and must go. The near misses must
    // stay: ".tmp." with nothing after it, ".tmp." with only three characters, and ".tmp."
    // followed by an extension.
    for (const char* name : {"records.gd.tmp.a1B2c3", "prefs.json.tmp.zzzzzz", "records.gd", "notes.tmp.txt",
                             "records.gd.tmp.", "x.tmp.abc"})
        std::ofstream(path / name) << "bytes";
    DataFolder dataFolder = DataFolder::Open(path);
    EXPECT_THAT(List(path), ElementsAre(".lock", "notes.tmp.txt", "records.gd", "records.gd.tmp.", "x.tmp.abc"));
}

TEST_F(DataFolderTests, DefaultFolderFollowsXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> dataHome;
        std::filesystem::path expected;
    };
    std::filesystem::path home = folder / "home";
    std::filesystem::path dataHome = folder / "data";
    const Case cases[] = {
        {dataHome.string(), dataHome / "gridfront"},
        {std::nullopt, home / ".local/share/gridfront"},
        {"", home / ".local/share/gridfront"},
        {"relative/data", home / ".local/share/gridfront"},
    };
    // HOME stays redirected for the whole loop, so the fallback cases create their folders inside
    // the test folder and not in the real home.
    ScopedVariable homeVariable("HOME", home.string());
    for (const Case& test : cases) {
        ScopedVariable dataHomeVariable("XDG_DATA_HOME", test.dataHome);
        // Three cases open the same fallback folder. This works because dataFolder is destroyed at
        // the end of each pass, which releases the lock before the next one.
        DataFolder dataFolder = DataFolder::Open();
        EXPECT_EQ(dataFolder.GetPath(), test.expected) << test.dataHome.value_or("unset");
        EXPECT_TRUE(std::filesystem::is_directory(test.expected));
    }
}

TEST_F(DataFolderTests, SecondOpenOfAnOpenFolderIsRefused) {
    DataFolder first = DataFolder::Open(folder);
    try {
        (void)DataFolder::Open(folder);
        FAIL() << "the folder was opened twice";
    } catch (const DataFolderInUseError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Another copy of Gridfront is using the data folder " + folder.string()));
    }

    // Another process, as a second copy of the game would be.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit. Returning or throwing out of this block would let it run
    // the fixture's TearDown and the remaining tests as a second test runner. Status 0 stands for
    // the expected refusal, 1 for a successful open or a different error.
    if (child == 0) {
        try {
            (void)DataFolder::Open(folder);
        } catch (const DataFolderInUseError&) {
            ::_exit(0);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process was not refused";
}

TEST_F(DataFolderTests, LockIsReleasedWhenTheLastOwnerCloses) {
    std::optional<DataFolder> first = DataFolder::Open(folder);
    first.reset();
    DataFolder second = DataFolder::Open(folder);
    {
        // The lock moves along with the value. The moved-from object stays alive until the end of
        // the test, so the last open also proves that it no longer holds the lock.
        DataFolder moved = std::move(second);
        EXPECT_THROW((void)DataFolder::Open(folder), DataFolderInUseError);
    }
    EXPECT_NO_THROW((void)DataFolder::Open(folder));
}

TEST_F(DataFolderTests, UnwritableFolderIsReportedWithItsPathAndReason) {
    // Permissions would not stop the tests when they run as root; a file where a folder should be stops everyone.
    WriteFile(folder / "file", "not a folder");
    // The first path is itself a file, the second has a file as its parent. Both must give the
    // same reason text.
    for (const std::filesystem::path& path : {folder / "file", folder / "file" / "gridfront"}) {
        try {
            (void)DataFolder::Open(path);
            ADD_FAILURE() << path << " was opened";
        } catch (const DataFolderInUseError&) {
            ADD_FAILURE() << path << " was reported as in use";
        } catch (const StorageError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The data folder " + path.string() + " cannot be written: Not a directory");
        }
    }
}

}  // namespace
}  // namespace Engine
