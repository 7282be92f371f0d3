/*
 * Checks that a file is replaced whole or not at all, that reading tells a missing file from an
 * empty or unreadable one, and that damaged files are copied aside. Failures are brought about for
 * real, with a missing folder, a size limit and a folder in the target's place. Listing the folder
 * afterwards shows whether a temporary file was left behind.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "StorageTestFolder.h"
#include "engine/core/Errors.h"
#include "engine/storage/AtomicFile.h"
#include "support/fixtures/FileSizeLimit.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using AtomicFileTests = StorageTestFolder;

// Bytes that text handling would mangle: a NUL, a lone CR, a byte that is not UTF-8.
const std::string BINARY_BYTES("new\0save\r\xff", 10);

using ::Testing::FileSizeLimit;

TEST_F(AtomicFileTests, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    std::filesystem::path path = folder / "records.json";
    // 24 bytes, then 10: a write over the old content in place would leave its tail behind.
    AtomicFile::Write(path, "an older and longer save");
    AtomicFile::Write(path, BINARY_BYTES);

    std::string read;
    ASSERT_TRUE(AtomicFile::TryRead(path, read));
    EXPECT_EQ(read, BINARY_BYTES);
    EXPECT_THAT(List(folder), ElementsAre("records.json"));
}

TEST_F(AtomicFileTests, TryReadIsFalseOnlyForAMissingFile) {
    // Filled beforehand to show that a missing file leaves the caller's string alone.
    std::string read = "untouched";
    EXPECT_FALSE(AtomicFile::TryRead(folder / "missing.json", read));
    EXPECT_EQ(read, "untouched");

    // An empty file exists, so it reads as true with an empty string, unlike a missing one.
    AtomicFile::Write(folder / "empty.json", "");
    EXPECT_TRUE(AtomicFile::TryRead(folder / "empty.json", read));
    EXPECT_EQ(read, "");

    // A folder exists but cannot be read as a file, which is an error and not a plain false.
    EXPECT_THROW((void)AtomicFile::TryRead(folder, read), StorageError);
}

TEST_F(AtomicFileTests, WriteIntoAMissingFolderThrowsWithThePathAndTheReason) {
    std::filesystem::path path = folder / "missing" / "records.json";
    try {
        AtomicFile::Write(path, BINARY_BYTES);
        FAIL() << "the write succeeded";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), HasSubstr(path.string()));
        EXPECT_THAT(error.what(), HasSubstr("No such file or directory"));
    }
    // The missing parent folder is not created on the way.
    EXPECT_THAT(List(folder), ElementsAre());
}

TEST_F(AtomicFileTests, FailedWriteKeepsTheOldFileWhole) {
    std::filesystem::path path = folder / "records.json";
    AtomicFile::Write(path, "the old save");
    std::string large(256 * 1024, 'x');
    {
        // The write needs 256 KiB and may have 64, so it fails part of the way through. The inner
        // block lifts the limit before the checks below.
        FileSizeLimit limit(64 * 1024);
        try {
            AtomicFile::Write(path, large);
            // Unlike FAIL this does not leave the test, so the old file is checked even then.
            ADD_FAILURE() << "the write succeeded";
        } catch (const StorageError& error) {
            EXPECT_THAT(error.what(), HasSubstr("File too large"));
        }
    }
    EXPECT_EQ(ReadFile(path), "the old save");
    EXPECT_THAT(List(folder), ElementsAre("records.json"));
}

TEST_F(AtomicFileTests, FailedRenameRemovesTheTemporaryFile) {
    // A folder in the way of the target: everything succeeds up to the rename.
    std::filesystem::path path = folder / "records.json";
    // A file cannot be renamed over a folder, and the file inside shows that the folder was not
    // cleared to make room.
    std::filesystem::create_directory(path);
    WriteFile(path / "kept", "inside");

    EXPECT_THROW(AtomicFile::Write(path, BINARY_BYTES), StorageError);
    EXPECT_THAT(List(folder), ElementsAre("records.json"));
    EXPECT_EQ(ReadFile(path / "kept"), "inside");
}

TEST_F(AtomicFileTests, SetAsideCorruptKeepsACopyOfTheLatestUnreadableFile) {
    std::filesystem::path path = folder / "records.json";
    std::filesystem::path corruptPath = folder / "records.json.corrupt";
    EXPECT_EQ(AtomicFile::GetCorruptPath(path), corruptPath);

    // With no file there is nothing to set aside: no copy is made and nothing is logged.
    AtomicFile::SetAsideCorrupt(path);
    EXPECT_FALSE(std::filesystem::exists(corruptPath));
    EXPECT_TRUE(lines.empty());

    WriteFile(path, "first damage");
    AtomicFile::SetAsideCorrupt(path);
    WriteFile(path, BINARY_BYTES);
    AtomicFile::SetAsideCorrupt(path);

    // One copy is kept, and the later damage replaces the earlier.
    EXPECT_EQ(ReadFile(corruptPath), BINARY_BYTES);
    // The file is copied, not moved, so the original stays in place.
    EXPECT_EQ(ReadFile(path), BINARY_BYTES);
    auto warnings = GetLines(Log::Level::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[1].text, HasSubstr(path.string()));
    EXPECT_THAT(warnings[1].text, HasSubstr(corruptPath.string()));
    EXPECT_TRUE(GetLines(Log::Level::Error).empty());
}

}  // namespace
}  // namespace Engine
