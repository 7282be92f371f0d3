#include "engine/storage/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/AtomicFile.h"

namespace Engine {
namespace {

constexpr const char* APPLICATION_FOLDER = "gridfront";
constexpr const char* LOCK_FILE = ".lock";
constexpr const char* PROBE_FILE = ".write-probe";

[[nodiscard]] const char* GetVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::filesystem::path FindDefaultPath() {
    // The base directory specification asks to ignore a relative XDG_DATA_HOME.
    if (const char* dataHome = GetVariable("XDG_DATA_HOME"); dataHome && std::filesystem::path(dataHome).is_absolute())
        return std::filesystem::path(dataHome) / APPLICATION_FOLDER;
    if (const char* home = GetVariable("HOME"))
        return std::filesystem::path(home) / ".local/share" / APPLICATION_FOLDER;
    throw StorageError("The data folder cannot be found: neither XDG_DATA_HOME nor HOME is set");
}

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& path, int error) {
    throw StorageError(
        fmt::format("The data folder {} cannot be written: {}", path.string(), std::generic_category().message(error)));
}

void Create(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error && !std::filesystem::is_directory(path, error)) error = std::make_error_code(std::errc::not_a_directory);
    if (error) ThrowUnwritable(path, error.value());
}

// A folder can exist and still refuse new files (read-only mount, permissions, full disk), which would otherwise only
// show when the first save fails.
void ProbeWriting(const std::filesystem::path& path) {
    std::filesystem::path probe = path / PROBE_FILE;
    int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) ThrowUnwritable(path, errno);
    ::close(descriptor);
    if (::unlink(probe.c_str()) != 0) ThrowUnwritable(path, errno);
}

}  // namespace

DataFolder DataFolder::Open(std::optional<std::filesystem::path> path) {
    std::filesystem::path folder = path ? std::filesystem::absolute(*path).lexically_normal() : FindDefaultPath();
    Create(folder);

    std::filesystem::path lockPath = folder / LOCK_FILE;
    int lockDescriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockDescriptor < 0) ThrowUnwritable(folder, errno);
    // Owning the descriptor first lets every throw below release the lock.
    DataFolder dataFolder(folder, lockDescriptor);
    if (::flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw DataFolderInUseError(
                fmt::format("Another copy of Gridfront is using the data folder {}", folder.string()));
        throw StorageError(fmt::format("The data folder {} cannot be locked: {}", folder.string(),
                                       std::generic_category().message(errno)));
    }
    ProbeWriting(folder);
    // Nothing else writes here now: what a kill cut short can go.
    AtomicFile::RemoveInterruptedWrites(folder);
    return dataFolder;
}

DataFolder::DataFolder(std::filesystem::path path, int lockDescriptor)
    : _path(std::move(path)), _lockDescriptor(lockDescriptor) {}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : _path(std::move(other._path)), _lockDescriptor(std::exchange(other._lockDescriptor, -1)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    if (this != &other) {
        Unlock();
        _path = std::move(other._path);
        _lockDescriptor = std::exchange(other._lockDescriptor, -1);
    }
    return *this;
}

DataFolder::~DataFolder() {
    Unlock();
}

std::filesystem::path DataFolder::GetFilePath(const std::filesystem::path& name) const {
    bool leaves = name.empty() || name.has_root_path() ||
                  std::ranges::any_of(name, [](const std::filesystem::path& part) { return part == ".."; });
    if (leaves)
        throw ArgumentOutOfRangeError(
            fmt::format("'{}' is not the name of a file inside the data folder {}", name.string(), _path.string()));
    return _path / name;
}

// Closing the descriptor releases the lock; the lock file stays, since removing it would race with a copy that is
// just opening it.
void DataFolder::Unlock() {
    if (_lockDescriptor >= 0) ::close(std::exchange(_lockDescriptor, -1));
}

}  // namespace Engine
