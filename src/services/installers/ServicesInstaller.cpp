/*
 * Registers each concrete service under an interface, so code that asks the container for the
 * interface need not name the class behind it.
 */
#include "services/installers/ServicesInstaller.h"

#include "engine/di/Container.h"
#include "services/ads/PrototypeAdsManager.h"
#include "services/analytics/TvlSdkAnalyticsHelper.h"

namespace Installers {

void ServicesInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<Gameplay::PrototypeAdsManager>().As<Gameplay::IAdsManager>().Eager();
    container.Bind<Gameplay::TvlSdkAnalyticsHelper>().As<Gameplay::IAnalyticsManager>().Eager();
}

}  // namespace Installers
