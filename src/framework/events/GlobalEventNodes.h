#pragma once

#include "engine/views/NavigationNode.h"
#include "framework/events/GlobalEventType.h"

// The navigation graph's node kinds bound to the global event bus, which they reach through `BrennicSystems`:
//   "RaiseGlobalEvent" {event}: when the graph enters it, raises the event (nothing for None) and continues along
//       output 0 at once.
//   "WaitForGlobalEvent" {event}: listens from the graph's start to its stop, and when the event is raised the graph
//       jumps here, from whichever node it rests at, and goes on along output 0 (a shop opened by `OpenShop` from
//       anywhere). It is no stop on the way back: the player never rests here.
// Without `BrennicSystems` a node logs an error and the graph goes on without the bus.
namespace Engine {
template <class T>
class Fields;
}

namespace Brennic {

class RaiseGlobalEventNode final : public Engine::NavigationNode {
public:
    static void DescribeFields(Engine::Fields<RaiseGlobalEventNode>& fields);
    [[nodiscard]] bool WaitsForPlayer() const override { return false; }

protected:
    void OnEnter() override;

private:
    GlobalEventType _event = GlobalEventType::None;
};

class WaitForGlobalEventNode final : public Engine::NavigationNode {
public:
    static void DescribeFields(Engine::Fields<WaitForGlobalEventNode>& fields);
    [[nodiscard]] bool WaitsForPlayer() const override { return false; }

protected:
    void OnEnter() override;
    void OnGraphStarted() override;
    void OnGraphStopped() override;

private:
    void OnEventRaised();

    GlobalEventType _event = GlobalEventType::None;
    bool _subscribed = false;
};

}  // namespace Brennic
