/*
 * Passes a node's requests on to its graph; without a graph, a node is never active and its
 * requests do nothing.
 */
#include "engine/views/NavigationNode.h"

#include "engine/views/NavigationGraph.h"

namespace Engine {

bool NavigationNode::IsActive() const {
    return _graph && _graph->GetActiveNode() == this;
}

void NavigationNode::ContinueAlong(int output) {
    if (_graph) _graph->ContinueFrom(*this, output);
}

void NavigationNode::BecomeActive() {
    if (_graph && _graph->IsRunning()) _graph->MoveTo(_index);
}

}  // namespace Engine
