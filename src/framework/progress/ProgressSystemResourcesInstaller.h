#pragma once

#include "engine/di/Installer.h"
#include "framework/progress/ProgressLevel.h"
#include "framework/progress/Xp.h"
#include "framework/resources/BindPrefsResource.h"

// Binds the progress values, ProgressLevel and then Xp, each as itself and its container role, built when the
// container is created and registered when it initializes them. The registry is the one this container or a parent
// binds; the framework's installers come before the game's, so that the values register before any game service
// starts.
namespace Brennic {

class ProgressSystemResourcesInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        BindPrefsResource<ProgressLevel>(container);
        BindPrefsResource<Xp>(container);
    }
};

}  // namespace Brennic
