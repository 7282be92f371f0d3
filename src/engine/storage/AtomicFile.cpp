#include "engine/storage/AtomicFile.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Closes its descriptor when it goes out of scope, so that every failure path below lets go of the file.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int Get() const { return _descriptor; }
    [[nodiscard]] bool IsOpen() const { return _descriptor >= 0; }

    // Closing can report a write that failed late (on network and some flash file systems), so it is checked.
    [[nodiscard]] bool Close() {
        int descriptor = _descriptor;
        _descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int _descriptor;
};

[[noreturn]] void ThrowSystemError(std::string_view action, const std::filesystem::path& path, int error) {
    throw StorageError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

// Returns 0, or the errno of the write that failed.
int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// A temporary file is named after the file it replaces, then this mark, then six characters that make it unique.
constexpr std::string_view TemporaryMark = ".tmp.";
constexpr std::string_view TemporaryUnique = "XXXXXX";

[[nodiscard]] bool IsTemporaryName(std::string_view name) {
    if (name.size() <= TemporaryMark.size() + TemporaryUnique.size()) return false;
    return name.substr(name.size() - TemporaryUnique.size() - TemporaryMark.size(), TemporaryMark.size()) ==
           TemporaryMark;
}

// Makes the rename itself durable: until the folder is flushed, a power cut may bring back the old entry.
int SyncFolder(const std::filesystem::path& folder) {
    Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen() || ::fsync(descriptor.Get()) != 0) return errno;
    return 0;
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    // A unique name per write, in the same folder so that the rename stays on one file system.
    std::string temporaryName =
        (folder / (path.filename().string() + std::string(TemporaryMark) + std::string(TemporaryUnique))).string();
    std::vector<char> temporaryPath(temporaryName.begin(), temporaryName.end());
    temporaryPath.push_back('\0');
    Descriptor temporary(::mkostemp(temporaryPath.data(), O_CLOEXEC));
    if (!temporary.IsOpen()) ThrowSystemError("write", path, errno);

    int error = WriteAll(temporary.Get(), bytes);
    if (error == 0 && ::fsync(temporary.Get()) != 0) error = errno;
    if (error == 0 && !temporary.Close()) error = errno;
    if (error == 0 && ::rename(temporaryPath.data(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporaryPath.data());
        ThrowSystemError("write", path, error);
    }
    error = SyncFolder(folder);
    if (error != 0) ThrowSystemError("flush the folder of", path, error);
}

bool AtomicFile::TryRead(const std::filesystem::path& path, std::string& out) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT) return false;
        ThrowSystemError("read", path, errno);
    }
    struct stat status{};
    if (::fstat(file.Get(), &status) != 0) ThrowSystemError("read", path, errno);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(std::max<off_t>(status.st_size, 0)));
    std::array<char, 64 * 1024> chunk;
    while (true) {
        ssize_t count = ::read(file.Get(), chunk.data(), chunk.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowSystemError("read", path, errno);
        }
        if (count == 0) break;
        bytes.append(chunk.data(), static_cast<size_t>(count));
    }
    out = std::move(bytes);
    return true;
}

void AtomicFile::SetAsideCorrupt(const std::filesystem::path& path) {
    std::string bytes;
    if (!TryRead(path, bytes)) return;
    std::filesystem::path corruptPath = GetCorruptPath(path);
    Write(corruptPath, bytes);
    Log::Warning("The unreadable file {} was copied to {}", path.string(), corruptPath.string());
}

std::filesystem::path AtomicFile::GetCorruptPath(const std::filesystem::path& path) {
    std::filesystem::path corruptPath = path;
    corruptPath += ".corrupt";
    return corruptPath;
}

int AtomicFile::RemoveInterruptedWrites(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || !IsTemporaryName(entry.path().filename().string())) continue;
        if (std::filesystem::remove(entry.path(), error)) {
            ++removed;
        } else if (error) {
            Log::Warning("The unfinished write {} could not be removed: {}", entry.path().string(), error.message());
        }
    }
    return removed;
}

}  // namespace Engine
