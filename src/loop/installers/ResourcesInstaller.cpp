/*
 * Hands the game's persistent values one by one to the framework's BindPrefsResource, where the
 * template argument alone says which value is bound.
 */
#include "loop/installers/ResourcesInstaller.h"

#include "data/currencies/GameModeResource.h"
#include "data/currencies/GameResource.h"
#include "framework/resources/BindPrefsResource.h"

namespace Installers {

void ResourcesInstaller::InstallBindings(Engine::Container& container) {
    // The order of these calls is also the order of registration, so a new value needs its own
    // line at the right place.
    Brennic::BindPrefsResource<Gameplay::GameModeResource>(container);
    Brennic::BindPrefsResource<Gameplay::SoftCurrencyResource>(container);
    Brennic::BindPrefsResource<Gameplay::SoftCurrencyTotalResource>(container);
    Brennic::BindPrefsResource<Gameplay::HardCurrencyResource>(container);
    Brennic::BindPrefsResource<Gameplay::UpgradeCurrencyResource>(container);
    Brennic::BindPrefsResource<Gameplay::PurchasedUnitsResource>(container);
    Brennic::BindPrefsResource<Gameplay::SpawningTimerResource>(container);
}

}  // namespace Installers
