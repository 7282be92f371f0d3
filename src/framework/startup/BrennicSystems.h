#pragma once

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

// The framework services for objects that the container does not build (navigation-graph nodes, objects made in
// code): it sits on the root container's object and answers from that container. A service whose switch is off in
// the installer is not there: asking for it is an `InvalidOperationError` naming it. A service is used through it
// only once the container has started, as the services initialize then.
namespace Engine {
class Container;
}

namespace Brennic {

class GlobalEventsSystem;
class ProgressSystem;
class ResourcesSystem;
class RewardsSystem;
class SoundSystem;

class BrennicSystems final : public Singleton<BrennicSystems> {
public:
    static void DescribeFields(Engine::Fields<BrennicSystems>& fields) { DescribeSingletonFields(fields); }

    [[nodiscard]] GlobalEventsSystem& GetGlobalEventsSystem() const;
    [[nodiscard]] ProgressSystem& GetProgressSystem() const;
    [[nodiscard]] ResourcesSystem& GetResourcesSystem() const;
    [[nodiscard]] RewardsSystem& GetRewardsSystem() const;
    [[nodiscard]] SoundSystem& GetSoundSystem() const;

protected:
    void OnCreated() override;

private:
    template <class T>
    [[nodiscard]] T& Find() const;

    Engine::Ref<Engine::Container> _container;
};

}  // namespace Brennic
