#pragma once

#include "engine/animation/Operations.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "framework/events/GlobalEventType.h"

// Raises one global event for scene data: content lists its "Invoke" operation among the calls of a listener, an
// animation event or another control. It needs the bus from its scene's container; while it has none it raises
// nothing.
namespace Engine {
template <class T>
class Fields;
}

namespace Brennic {

class GlobalEventsSystem;

class GlobalEventInvoker final : public Engine::Component, public Engine::OffersOperations<GlobalEventInvoker> {
public:
    static void DescribeFields(Engine::Fields<GlobalEventInvoker>& fields);
    static void DescribeOperations(Engine::Operations<GlobalEventInvoker>& operations);

    void Invoke();

    GlobalEventType globalEventType = GlobalEventType::None;

private:
    Engine::Inject<GlobalEventsSystem> _globalEventsSystem;
};

}  // namespace Brennic
