#pragma once

#include "engine/di/Inject.h"
#include "framework/core/Singleton.h"

// The framework services for objects that the container does not build (navigation-graph nodes, objects made in
// code): it sits beside the root container, which fills it when it injects its scene. A service is used through it
// only once the container has started, as the services initialize then.
namespace Brennic {

class GlobalEventsSystem;

class BrennicSystems final : public Singleton<BrennicSystems> {
public:
    static void DescribeFields(Engine::Fields<BrennicSystems>& fields) { DescribeSingletonFields(fields); }

    [[nodiscard]] GlobalEventsSystem& GetGlobalEventsSystem() const { return *_globalEventsSystem; }

private:
    Engine::Inject<GlobalEventsSystem> _globalEventsSystem;
};

}  // namespace Brennic
