#pragma once

#include "engine/di/Installer.h"

// Binds the game's persistent values, each as itself and its container role, built when the container is created
// and registered with the registry when the container initializes them, in this order: GameModeResource,
// SoftCurrencyResource, SoftCurrencyTotalResource, HardCurrencyResource, UpgradeCurrencyResource,
// PurchasedUnitsResource, SpawningTimerResource. It comes after the framework's installers, whose registry the values
// join, and before the game's, so that every value is registered before a game service reads or writes it:
//     {"type": "ResourcesInstaller"}
namespace Installers {

class ResourcesInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Installers
