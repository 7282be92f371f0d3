/*
 * Starts a coroutine at creation that waits and then requests an additive scene load; destruction
 * cancels the token that the wait was given.
 */
#include "framework/startup/InitializationSceneLoader.h"

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/tasks/Wait.h"
#include "framework/startup/ScenesSettings.h"

namespace Brennic {

void InitializationSceneLoader::DescribeFields(Engine::Fields<InitializationSceneLoader>& fields) {
    fields.Add("delay", &InitializationSceneLoader::delay);
}

void InitializationSceneLoader::OnCreated() {
    (void)LoadAfterDelay(_cancellation.GetToken());
}

void InitializationSceneLoader::OnDestroyed() {
    _cancellation.Cancel();
}

Engine::Task<> InitializationSceneLoader::LoadAfterDelay(Engine::CancellationToken token) {
    // The token reaches the wait alone: once the load has been requested, destroying this
    // component does not cancel it.
    co_await Engine::Delay(delay, Engine::TimeKind::Game, token);
    const ScenesSettings& settings = ScenesSettings::Require();
    (void)Engine::Application::Get().GetScenes().LoadSceneAsync(settings.InitializationScene.GetSceneName(),
                                                                Engine::LoadSceneMode::Additive);
}

}  // namespace Brennic
