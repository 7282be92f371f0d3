#include "framework/records/PersistentDataPath.h"

#include <system_error>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/storage/DataFolder.h"

namespace Brennic {
namespace {

// Kept by the application, so that a new application in the same process resolves its own folder.
struct DataPathState {
    std::filesystem::path value;
    bool initialized = false;
};

}  // namespace

const std::filesystem::path& PersistentDataPath::GetValue() {
    Engine::Application& application = Engine::Application::Get();
    auto& state = application.GetStatic<DataPathState>();
    if (!state.initialized) {
        std::filesystem::path folder = application.GetDataFolder().GetPath();
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            throw Engine::StorageError(
                fmt::format("Cannot create the folder {}: {}", folder.string(), error.message()));
        state.value = std::move(folder);
        state.initialized = true;
    }
    return state.value;
}

}  // namespace Brennic
