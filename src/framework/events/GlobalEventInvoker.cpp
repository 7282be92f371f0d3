/*
 * Offers scene data one field, the event type, and one operation, which forwards that type to the
 * injected bus; the subscribers run inside that call, before the operation returns.
 */
#include "framework/events/GlobalEventInvoker.h"

#include "engine/content/Fields.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Brennic {

void GlobalEventInvoker::DescribeFields(Engine::Fields<GlobalEventInvoker>& fields) {
    fields.Add("globalEventType", &GlobalEventInvoker::globalEventType);
}

void GlobalEventInvoker::DescribeOperations(Engine::Operations<GlobalEventInvoker>& operations) {
    operations.Add("Invoke", &GlobalEventInvoker::Invoke);
}

void GlobalEventInvoker::Invoke() {
    if (_globalEventsSystem.IsInjected()) _globalEventsSystem->Invoke(globalEventType);
}

}  // namespace Brennic
