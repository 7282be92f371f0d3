#include "support/driver/GameProbe.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"

namespace Testing {

Engine::Container* GameProbe::FindGameContainer() const {
    std::vector<Engine::Container*> containers;
    _application.GetScenes().FindComponents(containers, true);
    for (Engine::Container* container : containers) {
        // The kept root container serves every scene; the game's is the one below it.
        if (!container->IsKeepAcrossLoads() && container->IsActiveAndEnabled()) return container;
    }
    return nullptr;
}

}  // namespace Testing
