/*
 * Turns the switches into container bindings, one after another in a fixed sequence. Progress and
 * rewards also test the switches of the services they depend on, so turning one switch off can
 * drop several services. The sound system differs in form: a lambda builds it from scene data, and
 * its binding is not marked eager.
 */
#include "framework/startup/BrennicSystemsInstaller.h"

#include "engine/content/Fields.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/progress/ProgressSystem.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/settings/RewardsSystemSettings.h"
#include "framework/sound/SoundSystem.h"

namespace Brennic {

void BrennicSystemsInstaller::DescribeFields(Engine::Fields<BrennicSystemsInstaller>& fields) {
    fields.Add("globalEventsSystem", &BrennicSystemsInstaller::globalEventsSystem);
    fields.Add("resourcesSystem", &BrennicSystemsInstaller::resourcesSystem);
    fields.Add("rewardsSystem", &BrennicSystemsInstaller::rewardsSystem);
    fields.Add("soundSystem", &BrennicSystemsInstaller::soundSystem);
    fields.Add("progressSystem", &BrennicSystemsInstaller::progressSystem);
    fields.Add("audioSources", &BrennicSystemsInstaller::audioSources);
}

void BrennicSystemsInstaller::InstallBindings(Engine::Container& container) {
    if (globalEventsSystem) BindInterfacesAndSelf<GlobalEventsSystem>(container).Eager();
    if (resourcesSystem) BindInterfacesAndSelf<ResourcesSystem>(container).Eager();
    // With resourcesSystem off, for example, this condition and the next are both false, so
    // progress and rewards stay unbound even with their own switches on.
    if (progressSystem && resourcesSystem && globalEventsSystem)
        BindInterfacesAndSelf<ProgressSystem>(container).Eager();
    if (rewardsSystem && resourcesSystem) {
        BindInterfacesAndSelf<RewardsSystem>(container).Eager();
        // The asset that the rewards read by its path, so that services made here can be given it too.
        if (RewardsSystemSettings* settings = RewardsSystemSettings::GetInstance())
            container.BindInstance(*settings).AsSelf();
    }
    if (soundSystem) {
        // The lambda captures a copy of audioSources, so a later change to the field does not
        // reach the sound system.
        BindInterfacesAndSelf<SoundSystem>(container).FromMethod(
            [sources = audioSources] { return std::make_unique<SoundSystem>(sources); });
    }
}

}  // namespace Brennic
