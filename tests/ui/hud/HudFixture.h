#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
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
#include "engine/ui/Text.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundSystem.h"
#include "loop/launch/GameLaunch.h"
#include "loop/level/LevelProgress.h"
#include "loop/level/LevelsList.h"
#include "support/game/GameRunFixture.h"

// The services the head-up display reads, wired as the game wires them over preferences the test sets first: the
// framework's services and the game's values in a kept root container, and below it a game container with the
// currencies, the level and a sound system on the null audio output, whose refill effect rings long enough for every
// play to be counted. Pieces of the display are made from templates into the game scene, as the scene makes them.
namespace Gameplay::Testing {

class HudFixture : public GameRunFixture {
protected:
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }

    HudFixture() {
        RegisterGameContent(_app.Get().GetStatic<Engine::ContentTypes>());
        WriteContent("sounds/Refill.json", R"({"layers": [{"frequency": 660, "duration": 20}]})");
        WriteContent("Settings/SoundSettings.json",
                     R"({"sounds": [{"name": "RefillOther", "clips": ["sounds/Refill"]}]})");
        for (int level = 1; level <= 10; ++level)
            levelsList.levels.emplace_back(fmt::format("templates/levels/Level{:02}", level));
    }

    // Before `Start`: the stored coins and level, so that no starting coins are given unless asked for.
    void Store(std::string_view coins, int levelIndex = 2) {
        GetPreferences().SetString("SoftCurrency", coins);
        GetPreferences().SetString("SoftCurrencyTotal", coins);
        GetPreferences().SetInt("ProgressLevel", levelIndex - 1);
    }

    // Brings the services up; the values' first events are past when it returns.
    void Start() {
        Brennic::AudioSources sources = MakeAudioSources();
        StartRun([this, sources](Engine::Container& c) {
            c.BindInstance(levelsList).AsSelf();
            c.Bind<Brennic::SoundSystem>().AsSelf().AsInterfaces<Engine::IInitializable>().FromMethod(
                [sources] { return std::make_unique<Brennic::SoundSystem>(sources); });
            c.Bind<SoftCurrencySystem>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
            c.Bind<UpgradeCurrencySystem>().AsSelf();
            c.Bind<HardCurrencySystem>().AsSelf();
            c.Bind<LevelProgress>().AsSelf();
        });
        _app.RunFrames(Brennic::PrefsResource<int>::FirstEventDelayFrames + 1);
    }

    template <class T>
    [[nodiscard]] T& Get() {
        return GetGameScene().FindObject("GameSystems")->GetComponent<Engine::Container>()->Resolve<T>();
    }

    // An object of the game scene made from `json`, a template written for the test.
    Engine::SceneObject& Make(std::string_view json) {
        std::string path = fmt::format("templates/Piece{}", ++_pieces);
        WriteContent(path + ".json", json);
        auto piece = _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>(path);
        return Engine::Instantiate(*piece, GetGameScene());
    }
    [[nodiscard]] static std::string TextOf(const Engine::SceneObject& object) {
        return object.GetComponent<Engine::Text>()->GetText();
    }

    [[nodiscard]] static int CountPlayingEffects() { return Engine::AudioDevice::Get().GetPlayingVoiceCount(); }
    [[nodiscard]] double Now() { return _app.Get().GetTime().GetTime(); }

    LevelsList levelsList;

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

    int _pieces = 0;
};

}  // namespace Gameplay::Testing
