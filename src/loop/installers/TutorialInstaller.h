#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

// Binds what the tutorial needs, in this order: the scene's `UITargets` (given; where the input overlay goes) and
// the `ImageOverlap` that swallows touches while the tutorial drives the screen (built when the container starts).
// Its scene object names the targets: {"type": "TutorialInstaller", "uiTargets": "TutorialCanvas"}.
namespace Engine {
template <class T>
class Fields;
}

namespace Utilities {
class UITargets;
}

namespace Installers {

class TutorialInstaller final : public Engine::Installer {
public:
    static void DescribeFields(Engine::Fields<TutorialInstaller>& fields);

    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<Utilities::UITargets> _uiTargets;
};

}  // namespace Installers
