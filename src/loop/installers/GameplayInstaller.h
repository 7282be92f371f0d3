#pragma once

#include "engine/di/Installer.h"

// Binds the game's services on the game scene's container, in the order that is also the order in which the
// container builds the eager ones and starts the initializable ones: the systems, then the settings assets (each the
// one instance loaded from content/Settings, given unchanged), then the formulas. The framework's installers and the
// game's persistent values come before it, in the kept root container. A settings file that is missing stops the
// container with an error that names it.
//     {"type": "GameplayInstaller"}
namespace Installers {

class GameplayInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;

private:
    static void BindSystems(Engine::Container& container);
    static void BindSettings(Engine::Container& container);
    static void BindFormulas(Engine::Container& container);
};

}  // namespace Installers
