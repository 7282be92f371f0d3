/*
 * Ties a bus subscription to the component's activation: a raise lands in RunCalls, which hands
 * the scene's list to InvokeCalls with a label for the log. Deactivation removes the same target
 * and method pair under the type remembered at activation.
 */
#include "framework/events/GlobalEventListener.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Brennic {

void GlobalEventListener::DescribeFields(Engine::Fields<GlobalEventListener>& fields) {
    fields.Add("globalEventType", &GlobalEventListener::globalEventType);
    fields.Add("onGlobalEventInvoke", &GlobalEventListener::onGlobalEventInvoke);
}

void GlobalEventListener::OnActivated() {
    _globalEventsSystem->Subscribe(globalEventType, this, &GlobalEventListener::RunCalls);
    // Recorded only once Subscribe has returned; if it throws, `_subscribed` stays false and
    // OnDeactivated has nothing to remove.
    _subscribedType = globalEventType;
    _subscribed = true;
}

void GlobalEventListener::OnDeactivated() {
    if (!_subscribed) return;
    _subscribed = false;
    _globalEventsSystem->Unsubscribe(_subscribedType, this, &GlobalEventListener::RunCalls);
}

void GlobalEventListener::RunCalls() {
    InvokeCalls(onGlobalEventInvoke,
                "The listener of " + DescribeMember(globalEventType) + " on \"" + GetObject().GetName() + "\"");
}

}  // namespace Brennic
