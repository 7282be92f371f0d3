#include "loop/installers/TutorialInstaller.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "utilities/overlay/ImageOverlap.h"
#include "utilities/overlay/UITargets.h"

namespace Installers {

void TutorialInstaller::DescribeFields(Engine::Fields<TutorialInstaller>& fields) {
    fields.Add("uiTargets", &TutorialInstaller::_uiTargets);
}

void TutorialInstaller::InstallBindings(Engine::Container& container) {
    if (!_uiTargets)
        throw Engine::InvalidOperationError(
            fmt::format("The TutorialInstaller on '{}' names no UITargets", GetObject().GetName()));
    container.BindInstance(*_uiTargets).AsSelf();
    container.Bind<Utilities::ImageOverlap>().AsSelf().Eager();
}

}  // namespace Installers
