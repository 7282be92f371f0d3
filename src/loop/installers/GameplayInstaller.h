#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

// Binds the game's services on the game scene's container, in the order that is also the order in which the
// container builds the eager ones and starts the initializable ones: the systems, the component tables, the factories
// of what the game makes on the grid, the settings assets (each the one instance loaded from content/Settings, given
// unchanged), the scene references, then the formulas. The framework's installers and the game's persistent values
// come before it, in the kept root container. A settings file that is missing, or a scene reference that is not set,
// stops the container with an error that names it.
//     {"type": "GameplayInstaller", "gameCanvas": "GameCanvas", "vfxParent": "VfxParent",
//      "analyticsProvider": "AnalyticsProvider"}
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {
class GameCanvas;
class VfxParent;
class AnalyticsInformationProvider;
}  // namespace Gameplay

namespace Installers {

class GameplayInstaller final : public Engine::Installer {
public:
    static void DescribeFields(Engine::Fields<GameplayInstaller>& fields);

    void InstallBindings(Engine::Container& container) override;

private:
    static void BindSystems(Engine::Container& container);
    static void BindComponentTables(Engine::Container& container);
    static void BindFactories(Engine::Container& container);
    static void BindSettings(Engine::Container& container);
    void BindReferences(Engine::Container& container);
    static void BindFormulas(Engine::Container& container);

    Engine::Ref<Gameplay::GameCanvas> _gameCanvas;
    Engine::Ref<Gameplay::VfxParent> _vfxParent;
    Engine::Ref<Gameplay::AnalyticsInformationProvider> _analyticsProvider;
};

}  // namespace Installers
