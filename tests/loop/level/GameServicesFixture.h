#pragma once

#include <string>

#include <fmt/format.h>

#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/HardToUpgradeCurrencyConverter.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/progress/ProgressSystem.h"
#include "framework/progress/ProgressSystemResourcesInstaller.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/resources/ValuesFixture.h"
#include "loop/installers/ResourcesInstaller.h"
#include "loop/level/LevelProgress.h"
#include "loop/level/LevelsList.h"

// The level and currency services over preferences that a restart keeps, wired as the game wires them: a kept root
// container with the framework's services and values and then the game's values, and a game container below it with
// the list of levels and the game's services. What a test stores before `Start` is what that run finds.
namespace Gameplay::Testing {

class GameServicesFixture : public Brennic::ValuesTesting::ValuesFixture {
protected:
    GameServicesFixture() { SetLevelsCount(10); }

    // Before `Start`: the templates the list names (none of them needs to exist).
    void SetLevelsCount(int count) {
        levelsList.levels.clear();
        for (int level = 1; level <= count; ++level)
            levelsList.levels.emplace_back(fmt::format("templates/levels/Level{:02}", level));
    }

    // Brings up a run: the root container starts first, then the game's; the values' first events are past.
    void Start() {
        // Inactive until its container is marked as the kept one, as the initialization scene holds it.
        Engine::SceneObject& systems = _app.Get().GetScenes().CreateScene("Initialization").CreateObject("Systems");
        systems.SetActive(false);
        systems.AddComponent<Brennic::ValuesTesting::LambdaInstaller>([](Engine::Container& c) {
            c.Bind<Brennic::GlobalEventsSystem>()
                .AsSelf()
                .AsInterfaces<Engine::IInitializable, Engine::IDisposable>()
                .Eager();
            c.Bind<Brennic::ResourcesSystem>().AsSelf().Eager();
            c.Bind<Brennic::ProgressSystem>().AsSelf().Eager();
        });
        systems.AddComponent<Brennic::ProgressSystemResourcesInstaller>();
        systems.AddComponent<Installers::ResourcesInstaller>();
        systems.AddComponent<Engine::Container>().SetKeepAcrossLoads(true);
        systems.SetActive(true);
        _app.RunFrames(1);

        Engine::SceneObject& game = _app.Get().GetScenes().CreateScene("Game").CreateObject("GameSystems");
        game.AddComponent<Brennic::ValuesTesting::LambdaInstaller>([this](Engine::Container& c) {
            c.BindInstance(levelsList).AsSelf();
            c.Bind<SoftCurrencySystem>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
            c.Bind<UpgradeCurrencySystem>().AsSelf();
            c.Bind<HardCurrencySystem>().AsSelf();
            c.Bind<HardToUpgradeCurrencyConverter>().AsSelf();
            c.Bind<LevelProgress>().AsSelf();
        });
        _game = &game.AddComponent<Engine::Container>();
        _app.RunFrames(Brennic::PrefsResource<int>::FirstEventDelayFrames + 1);
    }

    // A new run of the application over the same preferences.
    void StartAgain() {
        Restart();
        Start();
    }

    template <class T>
    [[nodiscard]] T& Get() {
        return _game->Resolve<T>();
    }
    [[nodiscard]] Brennic::ResourcesSystem& GetValues() { return Get<Brennic::ResourcesSystem>(); }

    LevelsList levelsList;

private:
    Engine::Container* _game = nullptr;
};

}  // namespace Gameplay::Testing
