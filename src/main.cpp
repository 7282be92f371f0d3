// Gridfront: opens the window and runs the loading scene. Takes no options.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/host/Host.h"
#include "engine/host/HostErrors.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvases.h"
#include "loop/launch/GameLaunch.h"
#include "loop/state/GameStateController.h"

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

// The game scene's container: the one below the root container, which is kept across loads. Null until it runs.
Engine::Container* FindGameContainer(Engine::Application& application) {
    std::vector<Engine::Container*> containers;
    application.GetScenes().FindComponents(containers, true);
    for (Engine::Container* container : containers) {
        if (!container->IsKeepAcrossLoads() && container->IsActiveAndEnabled()) return container;
    }
    return nullptr;
}

// Says once how long the start took: from `started` to the end of the first frame drawn with a level in play. The
// check stops with that frame, so play itself pays nothing for it.
void ReportFirstFrameOfPlay(Engine::Application& application, std::chrono::steady_clock::time_point started) {
    auto id = std::make_shared<int>(0);
    *id = application.AddFrameCallback(Engine::FramePhase::Drawing, [&application, started, id] {
        Engine::Container* container = FindGameContainer(application);
        auto* state = container ? container->TryResolve<Gameplay::GameStateController>() : nullptr;
        if (!state || !state->IsLevelInitialized()) return;
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        Engine::Log::Info("The first frame of play was drawn {:.3f} s after the start", took.count());
        application.RemoveFrameCallback(*id);
    });
}

int Fail(const char* what, const std::exception& error) {
    Engine::Log::Error("{}: {}", what, error.what());
    std::fprintf(stderr, "Gridfront cannot start: %s\n", error.what());
    return 1;
}

}  // namespace

int main() {
    const auto started = std::chrono::steady_clock::now();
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
        ReportFirstFrameOfPlay(application, started);
        host.Run(application);
        return 0;
    } catch (const std::exception& error) {
        return Fail("Gridfront stopped", error);
    }
}
