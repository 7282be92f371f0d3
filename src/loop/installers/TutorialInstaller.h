#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

// Binds the tutorial, in this order: the scene's `UITargets` (given; where the input overlay goes), the tutorial
// engine (given; a component of the tutorial canvas) and its settings asset (given, as loaded); the `ImageOverlap`
// that swallows touches while a step waits (built when the container starts); the tutorial record (built when first
// asked for); and the nineteen trigger observers, built at start and initialized in this order, so that observers
// of one event hear it in this order.
// Its scene object names the two components:
//     {"type": "TutorialInstaller", "uiTargets": "TutorialCanvas", "interactiveTutorialSystem": "TutorialCanvas"}
namespace Engine {
template <class T>
class Fields;
}

namespace Utilities {
class UITargets;
}

namespace Gameplay::Tutorial {
class InteractiveTutorialSystem;
}

namespace Installers {

class TutorialInstaller final : public Engine::Installer {
public:
    static void DescribeFields(Engine::Fields<TutorialInstaller>& fields);

    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<Utilities::UITargets> _uiTargets;
    Engine::Ref<Gameplay::Tutorial::InteractiveTutorialSystem> _interactiveTutorialSystem;
};

}  // namespace Installers
