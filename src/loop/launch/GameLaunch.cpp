#include "loop/launch/GameLaunch.h"

#include "engine/app/Application.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/SceneBuilder.h"
#include "framework/content/RegisterFrameworkContent.h"

namespace Gameplay {

namespace {
constexpr const char* LoadingScene = "Loading";
}

void RegisterGameContent(Engine::ContentTypes& types) {
    Brennic::RegisterFrameworkContent(types);
}

void LaunchGame(Engine::Application& application) {
    RegisterGameContent(application.GetStatic<Engine::ContentTypes>());
    application.GetScenes().SetSceneBuilder(&Engine::BuildScene);
    (void)application.GetScenes().LoadSceneAsync(LoadingScene, Engine::LoadSceneMode::Single);
}

}  // namespace Gameplay
