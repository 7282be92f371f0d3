// Gridfront: opens the window and runs the loading scene. Takes no options.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/host/HostErrors.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvases.h"
#include "loop/launch/GameLaunch.h"

namespace {

// The content is copied (or linked) beside the executable by the build.
std::filesystem::path FindContentFolder() {
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        auto beside = executable.parent_path() / "content";
        if (std::filesystem::is_directory(beside)) return beside;
    }
    return "content";
}

int Fail(const char* what, const std::exception& error) {
    Engine::Log::Error("{}: {}", what, error.what());
    std::fprintf(stderr, "Gridfront cannot start: %s\n", error.what());
    return 1;
}

}  // namespace

int main() {
    try {
        Engine::Application application({.contentFolder = FindContentFolder(), .seed = std::random_device()()});
        try {
            application.OpenStorage();
        } catch (const Engine::DataFolderInUseError& error) {
            return Fail("Another copy is running", error);
        } catch (const Engine::StorageError& error) {
            return Fail("The data folder cannot be used", error);
        }

        Engine::Host host;
        try {
            host.Open();
        } catch (const Engine::NoDisplayError& error) {
            return Fail("No display", error);
        } catch (const Engine::NoGraphicsContextError& error) {
            return Fail("No graphics", error);
        }

        // The canvases lay themselves out before the renderer draws them.
        (void)Engine::Canvases::Get();
        std::unique_ptr<Engine::Renderer> renderer;
        try {
            renderer = std::make_unique<Engine::Renderer>();
        } catch (const Engine::NoGraphicsContextError& error) {
            return Fail("No graphics", error);
        }

        Gameplay::LaunchGame(application);
        host.Run(application);
        return 0;
    } catch (const std::exception& error) {
        return Fail("Gridfront stopped", error);
    }
}
