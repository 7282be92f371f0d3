#pragma once

#include <string>

#include <fmt/format.h>

#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/HardToUpgradeCurrencyConverter.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/di/IInitializable.h"
#include "framework/resources/ResourcesSystem.h"
#include "loop/level/LevelProgress.h"
#include "loop/level/LevelsList.h"
#include "support/game/GameRunFixture.h"

// The level and currency services over preferences that a restart keeps, wired as the game wires them: a kept root
// container with the framework's services and values and then the game's values, and a game container below it with
// the list of levels and the game's services. What a test stores before `Start` is what that run finds.
namespace Gameplay::Testing {

class GameServicesFixture : public GameRunFixture {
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
        _game = &StartRun([this](Engine::Container& c) {
            c.BindInstance(levelsList).AsSelf();
            c.Bind<SoftCurrencySystem>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
            c.Bind<UpgradeCurrencySystem>().AsSelf();
            c.Bind<HardCurrencySystem>().AsSelf();
            c.Bind<HardToUpgradeCurrencyConverter>().AsSelf();
            c.Bind<LevelProgress>().AsSelf();
        });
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
