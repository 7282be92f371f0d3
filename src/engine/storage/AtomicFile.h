#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reads and replacements for the files in the data folder. A replacement is atomic: after a crash or a
// power cut the file holds either all of the old bytes or all of the new ones, never a mix or nothing. Files are
// bytes, held in a std::string. Failures throw StorageError naming the path and the system's reason.
// Write and TryRead keep no state and may run on any thread; two writers of the same file at once leave one of
// their contents whole.
namespace Engine {

class AtomicFile {
public:
    AtomicFile() = delete;

    // Writes `bytes` to a new file beside `path`, flushes it to disk, renames it over `path` and flushes the folder.
    // When it throws, the old file is untouched and the temporary file is gone.
    static void Write(const std::filesystem::path& path, std::string_view bytes);

    // False when the file does not exist; throws when it exists but cannot be read.
    [[nodiscard]] static bool TryRead(const std::filesystem::path& path, std::string& out);

    // Keeps a copy of a file that could not be understood as `<path>.corrupt`, replacing an older copy, so that the
    // player's data can still be recovered after the game writes a fresh file in its place. Logs a warning naming
    // both files. Does nothing when the file does not exist.
    static void SetAsideCorrupt(const std::filesystem::path& path);

    [[nodiscard]] static std::filesystem::path GetCorruptPath(const std::filesystem::path& path);

    // Removes the temporary files that writes cut short by a crash or a kill left in `folder` (never the files they
    // were replacing). Only while nothing else writes there: the data folder calls it once it holds its lock.
    // Returns how many were removed; a file that cannot be removed is logged and left.
    static int RemoveInterruptedWrites(const std::filesystem::path& folder);
};

}  // namespace Engine
