/*
 * Looks for the shared root manager whenever a manager is created while none is known, and hands
 * it to `TVManager::SetInstance`. When the search finds nothing the instance stays unset, so the
 * next manager created searches again.
 */
#include "services/bramblet/BaseManager.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "services/bramblet/TVManager.h"

namespace Tarvell::Bramblet {

TVManager* BaseManager::GetRootManager() {
    return TVManager::GetInstance();
}

void BaseManager::OnCreated() {
    if (TVManager::GetInstance()) return;
    // The managers are siblings under the root: the object's own tree is searched first, then the active scene's.
    for (Engine::SceneObject* top = &GetObject(); top; top = top->GetParent()) {
        if (TVManager* found = top->GetComponentInChildren<TVManager>(true)) {
            TVManager::SetInstance(*found);
            return;
        }
        if (!top->GetParent()) break;
    }
    Engine::Scene* scene = Engine::Application::Get().GetScenes().GetActiveScene();
    if (!scene) return;
    std::vector<TVManager*> found;
    scene->FindComponents(found, true);
    if (!found.empty()) TVManager::SetInstance(*found.front());
}

void BaseManager::OnDestroyed() {
    // `BaseManager::OnQuit` sets the flag, so a subclass that overrides `OnQuit` has to call it,
    // or the hook runs during a quit too.
    if (!isQuitting) OnDestroyNotQuitting();
}

}  // namespace Tarvell::Bramblet
