/*
 * Looks up the two objects that must already exist, then registers them with the container next to
 * two services. Both lookups come before the first binding, so a failed one leaves none of these
 * bindings behind.
 */
#include "utilities/installers/UtilitiesInstaller.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "utilities/app/AppState.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/formatting/TimeLocalizationSettings.h"
#include "utilities/formatting/TimeUtils.h"

namespace Installers {

void UtilitiesInstaller::InstallBindings(Engine::Container& container) {
    auto* appState = GetObject().GetComponent<Utilities::AppState>();
    if (!appState)
        throw Engine::InvalidOperationError(
            fmt::format("The UtilitiesInstaller on '{}' needs an AppState on its object", GetObject().GetName()));
    // Tested here because the factory below dereferences this pointer later, when the service is
    // made, and a null would no longer give an error that names the file.
    Utilities::TimeLocalizationSettings* timeLocalizationSettings = Utilities::TimeLocalizationSettings::GetInstance();
    if (!timeLocalizationSettings)
        throw Engine::ContentError("content/Settings/TimeLocalizationSettings.json does not exist");

    container.BindInstance(*appState).AsSelf();
    container.Bind<Utilities::AssetLoader>().AsSelf();
    // The words are resolved when the service is made, from the settings that live as long as the application.
    container.Bind<Utilities::TimeUtils>()
        .FromMethod(
            [timeLocalizationSettings] { return std::make_unique<Utilities::TimeUtils>(*timeLocalizationSettings); })
        .AsSelf();
    // The `TimeUtils` factory uses its captured pointer and not this binding, so coming after it
    // does no harm.
    container.BindInstance(*timeLocalizationSettings).AsSelf();
}

}  // namespace Installers
