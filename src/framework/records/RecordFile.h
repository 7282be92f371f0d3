#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The file operations that BfSerialized and JsonSerialized share. A record file is replaced atomically, so that a crash
// leaves the old record or the new one, never a torn one. A file that could not be read is copied to `<name>.corrupt`
// before anything replaces or deletes it; when the copy fails, the replacement or deletion that comes next tries it
// again and fails with it, so that the player's unreadable record is never lost unseen.
namespace Brennic {

class RecordFile {
public:
    RecordFile() = delete;

    // The data folder's file for a record class: "<folder>/<full type name><extension>".
    [[nodiscard]] static std::filesystem::path GetPath(std::string_view fullTypeName, std::string_view extension);

    // Replaces the file and tells the application that a record file was written. Throws StorageError.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
    // False when there is no file. Throws StorageError when there is one that cannot be read.
    [[nodiscard]] static bool TryRead(const std::filesystem::path& path, std::string& out);
    // Copies a file that could not be understood to `<name>.corrupt`. Does not throw.
    static void SetAside(const std::filesystem::path& path) noexcept;
    // Does nothing when there is no file. Throws StorageError.
    static void Delete(const std::filesystem::path& path);

private:
    static void SetAsideWaiting(const std::filesystem::path& path);
};

}  // namespace Brennic
