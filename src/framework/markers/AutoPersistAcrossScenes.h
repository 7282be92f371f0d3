#pragma once

#include "engine/app/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

// Keeps its object's whole tree (from its root) across scene loads, from the moment it is created.
namespace Brennic {

class AutoPersistAcrossScenes final : public Engine::Component {
protected:
    void OnCreated() override { Engine::Application::Get().GetScenes().KeepAcrossLoads(GetObject()); }
};

}  // namespace Brennic
