#pragma once

#include <filesystem>

// The folder of the record files: the application's data folder. The first call of an application creates the
// folder when it is missing and keeps the path; later calls return it without looking at the disk again.
namespace Brennic {

class PersistentDataPath {
public:
    PersistentDataPath() = delete;

    // Throws InvalidOperationError when the application has no storage open, StorageError when the folder cannot be
    // created.
    [[nodiscard]] static const std::filesystem::path& GetValue();
};

}  // namespace Brennic
