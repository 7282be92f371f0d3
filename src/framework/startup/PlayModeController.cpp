/*
 * Diverts a run that began in a game scene: it records the diversion in application-wide static
 * state, deactivates the scenes in play and requests the loading scene. The record outlives this
 * component, which goes with its scene; GameStartPoint later reads it, copies the name and clears
 * it through FinalizeForwarding().
 */
#include "framework/startup/PlayModeController.h"

#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/startup/GameStartPoint.h"
#include "framework/startup/ScenesSettings.h"

namespace Brennic {

void PlayModeController::DescribeFields(Engine::Fields<PlayModeController>& fields) {
    fields.Add("GetBackHere", &PlayModeController::GetBackHere);
}

PlayModeController::ForwardingState& PlayModeController::GetForwardingState() {
    return Engine::Application::Get().GetStatic<ForwardingState>();
}

bool PlayModeController::IsForwardingToInitialization() {
    return GetForwardingState().isForwarding;
}

const std::string& PlayModeController::GetBackToSceneName() {
    return GetForwardingState().getBackToSceneName;
}

void PlayModeController::FinalizeForwarding() {
    ForwardingState& state = GetForwardingState();
    state.isForwarding = false;
    state.getBackToSceneName.clear();
}

void PlayModeController::OnCreated() {
    if (GameStartPoint::IsInitialized()) return;
    // Read first: without its settings the game cannot be forwarded, and the scene is better left as it is.
    const ScenesSettings& settings = ScenesSettings::Require();
    Engine::SceneManager& scenes = Engine::Application::Get().GetScenes();
    ForwardingState& state = GetForwardingState();
    state.isForwarding = true;
    if (GetBackHere) {
        Engine::Scene* active = scenes.GetActiveScene();
        // With no active scene, the component's own scene supplies the name.
        state.getBackToSceneName = (active ? *active : *GetObject().GetScene()).GetName();
    }
    Engine::Scene& own = *GetObject().GetScene();
    TakeSceneOutOfPlay(own);
    // When the component sits in the active scene, the call above has dealt with it, and the
    // comparison avoids a second pass.
    if (Engine::Scene* active = scenes.GetActiveScene(); active && active != &own) TakeSceneOutOfPlay(*active);
    (void)scenes.LoadSceneAsync(settings.LoadingScene.GetSceneName(), Engine::LoadSceneMode::Single);
}

void PlayModeController::TakeSceneOutOfPlay(Engine::Scene& scene) {
    // The loop walks a copy, so a root added or removed while another is being deactivated does
    // not upset it, and the shared pointers keep the roots alive until it ends.
    std::vector<std::shared_ptr<Engine::SceneObject>> roots(scene.GetRoots().begin(), scene.GetRoots().end());
    for (auto& root : roots) {
        if (root->IsActiveSelf()) root->SetActive(false);
    }
}

}  // namespace Brennic
