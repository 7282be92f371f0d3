#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Errors.h"

// The folder that holds the player's preferences and records: `$XDG_DATA_HOME/gridfront`, or
// `$HOME/.local/share/gridfront` when XDG_DATA_HOME is unset or not absolute. Opening it creates it, checks that it
// can be written and locks it against a second copy of the game, which would otherwise overwrite the first one's
// saves. The lock moves with the object and is released when its last owner is destroyed; it belongs to an open
// file, so even a second `Open` of the same folder in this process is refused.
namespace Engine {

// Another copy of the game holds the data folder.
struct DataFolderInUseError : StorageError {
    using StorageError::StorageError;
};

class DataFolder {
public:
    // Without a path, opens the player's data folder. Throws DataFolderInUseError when it is locked, and
    // StorageError when it cannot be found, created or written.
    [[nodiscard]] static DataFolder Open(std::optional<std::filesystem::path> path = std::nullopt);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // Absolute.
    [[nodiscard]] const std::filesystem::path& GetPath() const { return _path; }
    // `name` is relative and stays inside the folder; throws ArgumentOutOfRangeError otherwise.
    [[nodiscard]] std::filesystem::path GetFilePath(const std::filesystem::path& name) const;

private:
    DataFolder(std::filesystem::path path, int lockDescriptor);
    void Unlock();

    std::filesystem::path _path;
    int _lockDescriptor = -1;
};

}  // namespace Engine
