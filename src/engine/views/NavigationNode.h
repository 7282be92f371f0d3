#pragma once

#include <string>

#include "engine/core/Object.h"

// One step of a navigation graph (see `NavigationGraph`): show a view, wait for a button, raise an event. A graph
// makes its own nodes from its asset when it first starts and owns them for its life; exactly one of them is active
// at a time while the graph runs. A node kind is a class derived from this with a default constructor and, when it
// has fields, a `DescribeFields`; registering it is one line (`NavigationNodeKinds`).
//
// A node moves the graph on by `ContinueAlong(k)` (while it is active: the node connected to its output k becomes
// active) or by `BecomeActive()` (at any time while the graph runs: it takes over from the active node). A node that
// continues from inside `OnEnter` passes straight on; the graph rests at the first node that does not.
namespace Engine {

class NavigationGraph;

class NavigationNode : public Object {
public:
    // Its id in the graph's asset.
    [[nodiscard]] const std::string& GetId() const { return _id; }
    [[nodiscard]] NavigationGraph& GetGraph() const { return *_graph; }
    [[nodiscard]] bool IsActive() const;
    // Whether the graph resting here waits for the player, which makes this node a stop on the way back (see
    // `NavigationGraph`); one that waits for an animation is passed over.
    [[nodiscard]] virtual bool WaitsForPlayer() const { return true; }

protected:
    NavigationNode() = default;

    // The graph came here: this is the active node now.
    virtual void OnEnter() {}
    // Another node became active, or the graph stopped, while this one was active.
    virtual void OnExit() {}
    // From the graph's start to its stop, whichever node is active: what can take over listens meanwhile.
    virtual void OnGraphStarted() {}
    virtual void OnGraphStopped() {}

    // While this node is active; with nothing connected to `output`, this node stays the active one.
    void ContinueAlong(int output = 0);
    // While the graph runs: this node becomes the active one, whichever was.
    void BecomeActive();

private:
    friend class NavigationGraph;

    std::string _id;
    NavigationGraph* _graph = nullptr;  // the owner, which outlives its nodes
    int _index = -1;
};

}  // namespace Engine
