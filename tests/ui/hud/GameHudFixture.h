#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "flows/startup/StartupFixture.h"
#include "loop/state/GameStateController.h"
#include "support/driver/LessonsShown.h"

// The real game started from its loading scene with its own content and container, run until the first level is in
// play; then a head-up display of the test's own is made from its template in the game scene, where its components
// reach the game's services as the scene's display does. The player is new unless a fixture asks for one who has
// seen every lesson of the tutorial.
namespace Gameplay::Testing {

class GameHudFixture : public Brennic::Testing::StartupTest {
protected:
    static constexpr double LevelReadySeconds = 60;

    enum class Player { New, SeenEveryLesson };

    // Fails the test when the level is not in play in time.
    void StartGame(Player player = Player::New) {
        Open("Loading");
        if (player == Player::SeenEveryLesson) ::Testing::RecordEveryLessonShown();
        ASSERT_TRUE(RunUntil(
            [this] {
                // A container answers once it is created, which is when it knows its bindings.
                Engine::Container* game = FindGameContainer();
                if (!game || !game->IsBound<GameStateController>()) return false;
                return game->Resolve<GameStateController>().IsLevelInitialized();
            },
            LevelReadySeconds));
    }

    [[nodiscard]] Engine::Container* FindGameContainer() {
        Engine::Scene* scene = GetScenes().FindScene("Game");
        Engine::SceneObject* systems = scene ? scene->FindObject("GameSystems") : nullptr;
        return systems ? systems->GetComponent<Engine::Container>() : nullptr;
    }
    template <class T>
    [[nodiscard]] T& Get() {
        return FindGameContainer()->Resolve<T>();
    }

    Engine::SceneObject& MakeHud() {
        auto hud = app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/ui/Hud");
        return Engine::Instantiate(*hud, *GetScenes().FindScene("Game"));
    }
    [[nodiscard]] static std::string TextAt(const Engine::SceneObject& hud, const char* path) {
        return hud.FindChild(path)->GetComponent<Engine::Text>()->GetText();
    }
};

}  // namespace Gameplay::Testing
