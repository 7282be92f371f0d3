#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/views/UiPopup.h"
#include "engine/views/ViewManager.h"
#include "field/spawning/SpawningForAdsBridge.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundSystem.h"
#include "framework/startup/BrennicSystems.h"
#include "loop/launch/GameLaunch.h"
#include "services/ads/IAdsManager.h"
#include "support/driver/Driver.h"
#include "support/game/GameRunFixture.h"
#include "ui/windows/CurrentUiWindow.h"

// The game's popups made from their own templates in a windows canvas of the game scene, over the services they
// reach: the bus, the record of what is on screen, the advertisement parcels' bridge, a sound system on the null
// audio output and advertisements that the test answers by hand. A test binds the popups it tries.
namespace Gameplay::Testing {

// Rewarded advertisements that show when the test says: each request waits until `Finish` (watched through) or
// `Drop` (closed early, or none could be shown), as a network answers later.
class ScriptedAds final : public IAdsManager {
public:
    [[nodiscard]] bool IsRewardedAvailable() const override { return available; }
    [[nodiscard]] const Action& GetOnRewardedIsAvailableChanged() const override { return _onChanged; }
    void SetOnRewardedIsAvailableChanged(Action handler) override { _onChanged = std::move(handler); }
    void ShowRewarded(Action onSuccess) override { _waiting.push_back(std::move(onSuccess)); }
    void ShowInterstitial(Action onSuccess) override {
        if (onSuccess) onSuccess();
    }

    void SetAvailable(bool isAvailable) {
        available = isAvailable;
        if (_onChanged) _onChanged();
    }
    [[nodiscard]] size_t GetRequestCount() const { return _waiting.size(); }
    // Reports request `index` watched through, once more each call.
    void Finish(size_t index = 0) {
        Action success = _waiting.at(index);
        if (success) success();
    }

    bool available = true;

private:
    Action _onChanged;
    std::vector<Action> _waiting;
};

class NoticePopupsFixture : public GameRunFixture {
protected:
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }

    NoticePopupsFixture() { RegisterGameContent(_app.Get().GetStatic<Engine::ContentTypes>()); }

    // The game's own template of a popup, copied into the test's content, to be made before the container starts.
    void UseTemplate(std::string_view file) {
        CopyContent(fmt::format("templates/ui/popups/{}.json", file));
        _templates.emplace_back(file);
    }
    // A file of the game's content, copied into the test's.
    void CopyContent(const std::string& relativePath) {
        std::filesystem::path source = ::Testing::Driver::FindContentFolder() / relativePath;
        std::ifstream in(source);
        ASSERT_TRUE(in) << source;
        std::stringstream text;
        text << in.rdbuf();
        WriteContent(relativePath, text.str());
    }
    // Every sprite of the game's content, for screens that draw.
    void CopySprites() {
        for (const auto& entry :
             std::filesystem::directory_iterator(::Testing::Driver::FindContentFolder() / "sprites"))
            CopyContent("sprites/" + entry.path().filename().string());
    }
    // An object of the game scene made from `json`, once the services run.
    Engine::SceneObject& Make(std::string_view json) {
        std::string path = fmt::format("templates/Piece{}", ++_pieces);
        WriteContent(path + ".json", json);
        auto piece = _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>(path);
        return Engine::Instantiate(*piece, GetGameScene());
    }

    // The services, then the popups' windows in the game scene, then the container's start.
    void Start(const std::function<void(Engine::Container&)>& bindPopups) {
        Brennic::AudioSources sources = MakeAudioSources();
        StartRun([this, sources, bindPopups](Engine::Container& c) {
            c.Bind<CurrentUiWindow>().AsSelf().AsInterfaces<Engine::IInitializable>();
            c.Bind<SpawningForAdsBridge>().AsSelf();
            c.BindInstance<IAdsManager>(ads).AsSelf();
            c.Bind<Brennic::SoundSystem>().AsSelf().AsInterfaces<Engine::IInitializable>().FromMethod(
                [sources] { return std::make_unique<Brennic::SoundSystem>(sources); });
            bindPopups(c);
        });
        // The switches reach the sound service through the framework's holder.
        GetGameScene().FindObject("GameSystems")->AddComponent<Brennic::BrennicSystems>();
        // No canvas: the popups' logic is tried here, their looks in the game's pictures.
        Engine::SceneObject& windows = GetGameScene().CreateObject("Windows");
        auto& assets = _app.Get().GetStatic<Engine::Assets>();
        for (const std::string& file : _templates) {
            auto made = assets.LoadNow<Engine::Template>("templates/ui/popups/" + file);
            (void)Engine::Instantiate(*made, &windows);
        }
        _app.RunFrames(2);
    }

    template <class T>
    [[nodiscard]] T& Get() {
        return GetGameScene().FindObject("GameSystems")->GetComponent<Engine::Container>()->Resolve<T>();
    }
    [[nodiscard]] static Engine::UiPopup& Find(std::string_view name) {
        return *Engine::ViewManager::Get().FindPopup(name);
    }
    [[nodiscard]] static std::string LabelOf(const Engine::UiPopup& popup, int index) {
        Engine::SceneObject& label = popup.GetLabel(index);
        Engine::Text* text = label.GetComponent<Engine::Text>();
        return text ? text->GetText() : std::string();
    }
    // A press that no shield stops: the button's own click, as a press in the middle of an animation would give.
    static void Press(const Engine::UiPopup& popup, int button) {
        popup.GetButton(button).GetComponent<Engine::Button>()->OnClick.Invoke();
    }
    void RunUntilShown(std::string_view name) {
        for (int frame = 0; frame < 120 && !Find(name).IsShown(); ++frame) _app.RunFrames(1);
        ASSERT_TRUE(Find(name).IsShown()) << name;
    }
    void RunUntilHidden(std::string_view name) {
        for (int frame = 0; frame < 120 && !Find(name).IsHidden(); ++frame) _app.RunFrames(1);
        ASSERT_TRUE(Find(name).IsHidden()) << name;
        _app.RunFrames(1);
    }
    void Raise(Brennic::GlobalEventType type) { Get<Brennic::GlobalEventsSystem>().Invoke(type); }

    ScriptedAds ads;

private:
    Brennic::AudioSources MakeAudioSources() {
        Engine::AudioMixer& mixer = Engine::AudioDevice::Get().GetMixer();
        mixer.AddGroup("Effects");
        mixer.AddGroup("Music");
        mixer.ExposeParameter("VolumeFX", "Effects");
        mixer.ExposeParameter("VolumeMusic", "Music");
        Engine::Scene& scene = _app.Get().GetScenes().CreateScene("Sound");
        auto source = [&scene](const char* name, const char* output) {
            auto& made = scene.CreateObject(name).AddComponent<Engine::AudioSource>();
            made.SetOutput(output);
            return Engine::Ref<Engine::AudioSource>(made);
        };
        return {source("Effects", "Effects"), source("Combo", "Effects"), source("Music", "Music")};
    }

    std::vector<std::string> _templates;
    int _pieces = 0;
};

}  // namespace Gameplay::Testing
