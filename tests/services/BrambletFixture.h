#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Localization.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "loop/launch/GameLaunch.h"
#include "services/bramblet/AdsManager.h"
#include "services/bramblet/TVConfig.h"
#include "services/bramblet/TVManager.h"
#include "support/fixtures/TestApplication.h"

// The publisher layer as the game scene holds it, made from its template with the game's content, on the network
// the game ships with, and a data folder of the test's own. The browser only notes what it was asked to open.
namespace Gameplay::Testing {

// The game's content, linked beside the test program.
inline std::filesystem::path GameContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

class BrambletFixture : public ::testing::Test {
protected:
    BrambletFixture() {
        app.Get().OpenStorage(dataFolder.GetPath());
        RegisterGameContent(app.Get().GetStatic<Engine::ContentTypes>());
        app.Get().GetStatic<Engine::Localization>().SetLanguage("en");  // as the game starts
        app.Get().GetScenes().CreateScene("Game");
        Engine::Sdk::Get().SetBrowser([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    // Makes the layer and runs until the network has started and loaded its advertisements.
    void MakeLayer() {
        auto source = app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/services/Bramblet");
        layer = &Engine::Instantiate(*source, nullptr);
        app.RunSeconds(Engine::LocalAdMediation::LoadSeconds + 0.2);
    }

    [[nodiscard]] Tarvell::Bramblet::TVConfig& Config() { return *Tarvell::Bramblet::TVConfig::GetInstance(); }
    [[nodiscard]] Tarvell::Bramblet::TVManager& Root() { return *Tarvell::Bramblet::TVManager::GetInstance(); }
    [[nodiscard]] Tarvell::Bramblet::AdsManager& Ads() { return Root().GetAdsManager(); }
    [[nodiscard]] static Engine::LocalAdMediation& Network() {
        return static_cast<Engine::LocalAdMediation&>(Engine::Sdk::Get().GetAdMediation());
    }
    [[nodiscard]] float TimeScale() { return app.Get().GetTime().GetTimeScale(); }

    // Presses a button of the full-screen advertisement and lets its answers arrive.
    void PressOnAd(const char* path) {
        Engine::SceneObject* screen = Network().GetFullScreenAd();
        ASSERT_NE(screen, nullptr) << "no advertisement is on screen";
        screen->FindChild(path)->GetComponent<Engine::Button>()->OnClick.Invoke();
        app.RunFrames(2);
    }
    void WatchToTheEnd() {
        app.RunSeconds(Engine::LocalAdMediation::CountdownSeconds + 0.1);
        PressOnAd("Panel/CloseButton");
    }
    static void Press(Engine::SceneObject& root, const char* path) {
        Engine::SceneObject* object = root.FindChild(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Engine::Button>()->OnClick.Invoke();
    }

    ::Testing::ScratchFolder dataFolder;
    ::Testing::TestApplication app{GameContent()};
    Engine::SceneObject* layer = nullptr;
    std::vector<std::string> opened;
};

}  // namespace Gameplay::Testing
