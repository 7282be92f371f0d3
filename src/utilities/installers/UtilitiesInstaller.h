#pragma once

#include "engine/di/Installer.h"

// Binds the game's shared utilities, in this order: the `AppState` on the installer's own object (given), the
// `AssetLoader` and `TimeUtils` (each made on first request) and the `TimeLocalizationSettings` (given, from
// content/Settings/TimeLocalizationSettings.json). A missing `AppState` or settings file fails the container's
// start with an error that names it.
namespace Installers {

class UtilitiesInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Installers
