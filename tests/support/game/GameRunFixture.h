#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/progress/ProgressSystem.h"
#include "framework/progress/ProgressSystemResourcesInstaller.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/resources/ValuesFixture.h"
#include "framework/rewards/RewardsSystem.h"
#include "loop/installers/ResourcesInstaller.h"

// The game's services without its scenes, wired as the game wires them, over preferences that a restart keeps: a kept
// root container with the framework's services, the progress values and the game's values, and a game container
// below it that the test binds. What a test stores before `StartRun` is what that run finds.
namespace Gameplay::Testing {

class GameRunFixture : public Brennic::ValuesTesting::ValuesFixture {
protected:
    // Brings up the root container, then, one frame later, the game container bound by `bindGame` (created now,
    // started by the next frame).
    Engine::Container& StartRun(std::function<void(Engine::Container&)> bindGame) {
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
            c.Bind<Brennic::RewardsSystem>().AsSelf();
        });
        systems.AddComponent<Brennic::ProgressSystemResourcesInstaller>();
        systems.AddComponent<Installers::ResourcesInstaller>();
        systems.AddComponent<Engine::Container>().SetKeepAcrossLoads(true);
        systems.SetActive(true);
        _app.RunFrames(1);

        _gameScene = &_app.Get().GetScenes().CreateScene("Game");
        Engine::SceneObject& game = _gameScene->CreateObject("GameSystems");
        game.AddComponent<Brennic::ValuesTesting::LambdaInstaller>(std::move(bindGame));
        return game.AddComponent<Engine::Container>();
    }

    [[nodiscard]] Engine::Scene& GetGameScene() { return *_gameScene; }

private:
    Engine::Scene* _gameScene = nullptr;
};

}  // namespace Gameplay::Testing
