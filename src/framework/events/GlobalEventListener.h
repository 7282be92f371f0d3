#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "framework/events/GlobalEventListenerEvent.h"
#include "framework/events/GlobalEventType.h"

// Runs the calls that scene data lists (`onGlobalEventInvoke`) each time its global event is raised. It is
// subscribed to the bus exactly while it is active, so a listener that is switched off and on again runs its calls
// once per raise.
namespace Engine {
template <class T>
class Fields;
}

namespace Brennic {

class GlobalEventsSystem;

class GlobalEventListener final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<GlobalEventListener>& fields);

    GlobalEventType globalEventType = GlobalEventType::None;
    GlobalEventListenerEvent onGlobalEventInvoke;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void RunCalls();

    Engine::Inject<GlobalEventsSystem> _globalEventsSystem;
    // What it subscribed to, so that it leaves that event even when the type was changed meanwhile.
    GlobalEventType _subscribedType = GlobalEventType::None;
    bool _subscribed = false;
};

}  // namespace Brennic
