#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/SceneBuilder.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/startup/LoadingSceneProgressor.h"
#include "loop/launch/GameLaunch.h"
#include "support/fixtures/TestApplication.h"

// The game's own content, copied to a scratch folder where a test may add or replace files, and an application that
// runs it from a scene of the test's choice, as the game does from its loading scene.
namespace Brennic::Testing {

// The build links the content beside the test program, as it does beside the game.
inline std::filesystem::path FindGameContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

class StartupTest : public ::testing::Test {
protected:
    struct Published {
        double time;
        float progress;
    };

    StartupTest() {
        std::filesystem::copy(FindGameContent(), folder.GetPath(), std::filesystem::copy_options::recursive);
        app.Get().OpenStorage(dataFolder.GetPath());
    }

    void Open(const std::string& scene) {
        ::Gameplay::RegisterGameContent(app.Get().GetStatic<Engine::ContentTypes>());
        app.Get().GetScenes().SetSceneBuilder(&Engine::BuildScene);
        (void)app.Get().GetScenes().LoadSceneAsync(scene, Engine::LoadSceneMode::Single);
    }

    // Runs frames until `condition` holds, at most `seconds` of clock time; records what the progressor publishes.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 5) {
        for (double elapsed = 0; elapsed < seconds; elapsed += ::Testing::TestApplication::FrameStep) {
            app.RunFrames(1);
            ListenToProgress();
            if (condition()) return true;
        }
        return false;
    }
    void RunFor(double seconds) {
        (void)RunUntil([] { return false; }, seconds);
    }

    [[nodiscard]] Engine::SceneManager& GetScenes() { return app.Get().GetScenes(); }
    [[nodiscard]] std::string GetActiveSceneName() {
        Engine::Scene* scene = GetScenes().GetActiveScene();
        return scene ? scene->GetName() : "(none)";
    }
    [[nodiscard]] double Now() { return app.Get().GetTime().GetTime(); }

    ::Testing::ScratchFolder folder;
    ::Testing::ScratchFolder dataFolder;
    ::Testing::TestApplication app{folder.GetPath()};
    std::vector<Published> published;

private:
    void ListenToProgress() {
        LoadingSceneProgressor* progressor = LoadingSceneProgressor::GetInstance();
        if (!progressor || _heard.TryGet() == progressor) return;
        _heard = progressor;
        progressor->OnProgressChanged.Subscribe([this](float progress) { published.push_back({Now(), progress}); },
                                                progressor);
    }

    Engine::Ref<LoadingSceneProgressor> _heard;
};

}  // namespace Brennic::Testing
