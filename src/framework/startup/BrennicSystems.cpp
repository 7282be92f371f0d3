/*
 * Looks services up by type in the container cached at creation and hands them out by reference.
 * The getters differ in type alone: they share one template, which holds the null check, so a
 * caller gets a reference or an exception. No service is cached, so a getter repeats the lookup at
 * each call.
 */
#include "framework/startup/BrennicSystems.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/progress/ProgressSystem.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/sound/SoundSystem.h"

namespace Brennic {

void BrennicSystems::OnCreated() {
    Singleton::OnCreated();
    _container = GetObject().GetComponent<Engine::Container>();
}

template <class T>
T& BrennicSystems::Find() const {
    T* service = _container ? _container->TryResolve<T>() : nullptr;
    // A missing container and an unbound type both arrive here as null, so they raise the same
    // error.
    if (!service)
        throw Engine::InvalidOperationError(
            std::string(Engine::GetTypeName<T>()).append(" is not among the framework services that were bound"));
    return *service;
}

GlobalEventsSystem& BrennicSystems::GetGlobalEventsSystem() const {
    return Find<GlobalEventsSystem>();
}
ProgressSystem& BrennicSystems::GetProgressSystem() const {
    return Find<ProgressSystem>();
}
ResourcesSystem& BrennicSystems::GetResourcesSystem() const {
    return Find<ResourcesSystem>();
}
RewardsSystem& BrennicSystems::GetRewardsSystem() const {
    return Find<RewardsSystem>();
}
SoundSystem& BrennicSystems::GetSoundSystem() const {
    return Find<SoundSystem>();
}

}  // namespace Brennic
