/*
 * Builds the record file operations on the atomic file layer and a per-application set of paths
 * whose unreadable file still has to be copied. SetAside fills that set when a copy fails. Write
 * and Delete go through SetAsideWaiting first, so a copy that fails again stops them before they
 * touch the old file.
 */
#include "framework/records/RecordFile.h"

#include <set>
#include <system_error>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "framework/records/PersistentDataPath.h"

namespace Brennic {
namespace {

// Unreadable files whose copy failed, kept by the application.
struct WaitingCopies {
    std::set<std::filesystem::path> paths;
};

}  // namespace

std::filesystem::path RecordFile::GetPath(std::string_view fullTypeName, std::string_view extension) {
    return PersistentDataPath::GetValue() / fmt::format("{}{}", fullTypeName, extension);
}

void RecordFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    SetAsideWaiting(path);
    Engine::AtomicFile::Write(path, bytes);
    Engine::Application::Get().NotifyRecordWritten();
}

bool RecordFile::TryRead(const std::filesystem::path& path, std::string& out) {
    return Engine::AtomicFile::TryRead(path, out);
}

void RecordFile::SetAside(const std::filesystem::path& path) noexcept {
    try {
        // The outer try covers what the inner handler cannot: reaching the set, and an insert that
        // throws while the first failure is being handled. An exception leaving this noexcept
        // function would end the process.
        auto& waiting = Engine::Application::Get().GetStatic<WaitingCopies>().paths;
        try {
            Engine::AtomicFile::SetAsideCorrupt(path);
            waiting.erase(path);
        } catch (const std::exception& error) {
            waiting.insert(path);
            Engine::Log::Error("The unreadable file {} could not be copied aside, and is kept until it can: {}",
                               path.string(), error.what());
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("The unreadable file {} could not be copied aside: {}", path.string(), error.what());
    }
}

void RecordFile::Delete(const std::filesystem::path& path) {
    SetAsideWaiting(path);
    std::error_code error;
    // For a missing file, remove returns false and sets no error, so that case passes as success.
    std::filesystem::remove(path, error);
    if (error) throw Engine::StorageError(fmt::format("Cannot delete {}: {}", path.string(), error.message()));
}

void RecordFile::SetAsideWaiting(const std::filesystem::path& path) {
    auto& waiting = Engine::Application::Get().GetStatic<WaitingCopies>().paths;
    if (!waiting.contains(path)) return;
    Engine::AtomicFile::SetAsideCorrupt(path);
    // Erased after the copy, so that a throw above keeps the path waiting for the next attempt.
    waiting.erase(path);
}

}  // namespace Brennic
