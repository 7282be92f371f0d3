#pragma once

#include "engine/di/Installer.h"

// Binds the game's advertisement and analytics services, each made when the container starts: `PrototypeAdsManager`
// as `IAdsManager`, then `TvlSdkAnalyticsHelper` as `IAnalyticsManager`.
namespace Installers {

class ServicesInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Installers
