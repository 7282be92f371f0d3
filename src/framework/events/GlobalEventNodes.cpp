/*
 * Connects graph nodes to the event bus in both directions. One node raises its event on entry and
 * moves on; the other subscribes for the whole run of the graph and makes itself active when the
 * event arrives. Both look the bus up when they need it and keep no pointer to it.
 */
#include "framework/events/GlobalEventNodes.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/startup/BrennicSystems.h"

namespace Brennic {
namespace {

// The bus, or null (with the reason in the log) when the services are not up.
GlobalEventsSystem* FindBus(const Engine::NavigationNode& node, GlobalEventType type) {
    if (BrennicSystems* systems = BrennicSystems::GetInstance()) return &systems->GetGlobalEventsSystem();
    Engine::Log::Error("The navigation node \"{}\" cannot reach the global event {}: there is no BrennicSystems",
                       node.GetId(), DescribeMember(type));
    return nullptr;
}

}  // namespace

void RaiseGlobalEventNode::DescribeFields(Engine::Fields<RaiseGlobalEventNode>& fields) {
    fields.Add("event", &RaiseGlobalEventNode::_event);
}

void RaiseGlobalEventNode::OnEnter() {
    if (_event != GlobalEventType::None) {
        if (GlobalEventsSystem* bus = FindBus(*this, _event)) bus->Invoke(_event);
    }
    // Comes after the raise, so the event's subscribers have finished before the graph moves on.
    ContinueAlong(0);
}

void WaitForGlobalEventNode::DescribeFields(Engine::Fields<WaitForGlobalEventNode>& fields) {
    fields.Add("event", &WaitForGlobalEventNode::_event);
}

void WaitForGlobalEventNode::OnEnter() {
    ContinueAlong(0);
}

void WaitForGlobalEventNode::OnGraphStarted() {
    GlobalEventsSystem* bus = FindBus(*this, _event);
    // `_subscribed` stays false here, which makes OnGraphStopped return at once.
    if (!bus) return;
    bus->Subscribe(_event, this, &WaitForGlobalEventNode::OnEventRaised);
    _subscribed = true;
}

void WaitForGlobalEventNode::OnGraphStopped() {
    if (!_subscribed) return;
    _subscribed = false;
    // Asks for the services directly instead of through FindBus: when they are already gone as the
    // graph stops, there is nothing to leave and no error to log.
    if (BrennicSystems* systems = BrennicSystems::GetInstance())
        systems->GetGlobalEventsSystem().Unsubscribe(_event, this, &WaitForGlobalEventNode::OnEventRaised);
}

void WaitForGlobalEventNode::OnEventRaised() {
    BecomeActive();
}

}  // namespace Brennic
