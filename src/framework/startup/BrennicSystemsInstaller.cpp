#include "framework/startup/BrennicSystemsInstaller.h"

#include "engine/content/Fields.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Brennic {

void BrennicSystemsInstaller::DescribeFields(Engine::Fields<BrennicSystemsInstaller>& fields) {
    fields.Add("globalEventsSystem", &BrennicSystemsInstaller::globalEventsSystem);
    fields.Add("resourcesSystem", &BrennicSystemsInstaller::resourcesSystem);
    fields.Add("rewardsSystem", &BrennicSystemsInstaller::rewardsSystem);
    fields.Add("soundSystem", &BrennicSystemsInstaller::soundSystem);
    fields.Add("progressSystem", &BrennicSystemsInstaller::progressSystem);
}

void BrennicSystemsInstaller::InstallBindings(Engine::Container& container) {
    if (globalEventsSystem) BindInterfacesAndSelf<GlobalEventsSystem>(container).Eager();
}

}  // namespace Brennic
