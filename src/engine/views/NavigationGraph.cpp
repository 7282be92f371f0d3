/*
 * Walks a graph of nodes, one active at a time. `Start` makes the nodes if needed, tells them that
 * the graph runs and moves to the entry; after that, clicks, events and the nodes themselves lead
 * to `MoveTo`, whose loop exits the old node and enters the new one. Requests made during a move
 * only fill `_pending`, so moves never nest. When no request is left, `RecordRest` updates the
 * history that `ReturnToPreviousStop` reads.
 */
#include "engine/views/NavigationGraph.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/content/ContentFile.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/views/NavigationNode.h"
#include "engine/views/ViewManager.h"

namespace Engine {
namespace {

// Clears the flag on every way out of `MoveTo`, exceptions included: left set, it would make each
// later move return early.
struct MovingScope {
    explicit MovingScope(bool& flag) : flag(flag) { flag = true; }
    ~MovingScope() { flag = false; }
    bool& flag;
};

}  // namespace

void NavigationGraph::DescribeFields(Fields<NavigationGraph>& fields) {
    fields.Add("graph", &NavigationGraph::_graph);
}

void NavigationGraph::SetGraph(AssetRef<NavigationGraphAsset> graph) {
    bool wasRunning = _running;
    // Must come before the nodes are cleared: stopping calls `OnExit` and `OnGraphStopped` on
    // them.
    Stop();
    _graph = std::move(graph);
    _asset.reset();
    _nodes.clear();
    if (wasRunning) Start();
}

NavigationNode* NavigationGraph::GetActiveNode() const {
    return _running && _active >= 0 ? _nodes[static_cast<size_t>(_active)].get() : nullptr;
}

NavigationNode* NavigationGraph::FindNode(std::string_view id) const {
    for (auto& node : _nodes) {
        if (node->GetId() == id) return node.get();
    }
    return nullptr;
}

bool NavigationGraph::FollowBackEdge() {
    if (!_running || _active < 0) return false;
    int target = GetTarget(_active, NavigationGraphAsset::BackOutput);
    if (target < 0) return false;
    MoveTo(target);
    return true;
}

bool NavigationGraph::ReturnToPreviousStop() {
    if (!_running || _history.size() < 2) return false;
    // With history [2, 5], 5 is dropped and the graph goes to 2; resting there again leaves [2].
    _history.pop_back();
    MoveTo(_history.back());
    return true;
}

// --- Hooks ----------------------------------------------------------------------------------------------------

void NavigationGraph::OnStarted() {
    Start();
}

void NavigationGraph::OnActivated() {
    // The first activation comes before the start, which runs the graph once its scene is complete.
    if (IsStarted()) Start();
}

void NavigationGraph::OnDeactivated() {
    Stop();
}

void NavigationGraph::OnDestroyed() {
    Stop();
}

// --- Running --------------------------------------------------------------------------------------------------

void NavigationGraph::Start() {
    if (_running) return;
    if (_graph.IsEmpty())
        throw InvalidOperationError(
            fmt::format("The navigation graph on \"{}\" names no graph", GetObject().GetName()));
    if (!_asset) MakeNodes();
    _running = true;
    _history.clear();
    ViewManager::Get().AddRunningGraph(*this);
    for (auto& node : _nodes) node->OnGraphStarted();
    MoveTo(_asset->GetEntry());
}

void NavigationGraph::Stop() {
    if (!_running) return;
    // Cleared first, so that a node asking to move on from `OnExit` is ignored and a nested `Stop`
    // returns at once.
    _running = false;
    _pending = -1;
    if (_active >= 0) _nodes[static_cast<size_t>(std::exchange(_active, -1))]->OnExit();
    for (auto& node : _nodes) node->OnGraphStopped();
    _history.clear();
    ViewManager::Get().RemoveRunningGraph(*this);
}

void NavigationGraph::MakeNodes() {
    auto asset = _graph.LoadNow();
    // Filled apart and stored last: when a node cannot be made, `_asset` stays null and the next
    // start tries again.
    std::vector<std::shared_ptr<NavigationNode>> nodes;
    nodes.reserve(asset->GetNodes().size());
    for (size_t i = 0; i < asset->GetNodes().size(); ++i) {
        auto node = asset->CreateNode(static_cast<int>(i));
        node->_id = asset->GetNodes()[i].id;
        node->_graph = this;
        node->_index = static_cast<int>(i);
        nodes.push_back(std::move(node));
    }
    _asset = std::move(asset);
    _nodes = std::move(nodes);
}

void NavigationGraph::MoveTo(int index) {
    _pending = index;
    // A node that moves the graph from inside OnEnter or OnExit only says where to go: this loop takes it there.
    if (_moving) return;
    MovingScope moving(_moving);
    for (int steps = 0; _pending >= 0 && _running; ++steps) {
        if (steps == MaxStepsWithoutRest) {
            // Reached when 1000 nodes were entered in one move and another is asked for. The
            // message is built before `Stop`, which resets `_pending`.
            std::string message = fmt::format("{}: the graph goes round without waiting, through the node \"{}\"",
                                              ContentFile::GetDisplayName(_asset->GetPath()),
                                              _nodes[static_cast<size_t>(_pending)]->GetId());
            Stop();
            throw InvalidOperationError(message);
        }
        int next = std::exchange(_pending, -1);
        // `_active` is already -1 while `OnExit` runs, so `ContinueAlong` does nothing there,
        // while `BecomeActive` can still redirect the move.
        if (_active >= 0) _nodes[static_cast<size_t>(std::exchange(_active, -1))]->OnExit();
        // OnExit may have moved the graph elsewhere, or stopped it.
        if (_pending >= 0) next = std::exchange(_pending, -1);
        // After a stop `next` still holds the old target, which must not be entered.
        if (!_running) return;
        // Set before `OnEnter`, as `ContinueFrom` accepts only the active node.
        _active = next;
        _nodes[static_cast<size_t>(next)]->OnEnter();
    }
    if (_running) RecordRest();
}

void NavigationGraph::RecordRest() {
    if (!_nodes[static_cast<size_t>(_active)]->WaitsForPlayer()) return;
    auto found = std::find(_history.begin(), _history.end(), _active);
    if (found != _history.end()) {
        // With history [0, 3, 5], resting at 3 leaves [0, 3].
        _history.erase(found + 1, _history.end());
    } else {
        _history.push_back(_active);
    }
}

void NavigationGraph::ContinueFrom(const NavigationNode& node, int output) {
    // A late call from a node that is no longer active is ignored.
    if (!_running || node._index != _active) return;
    int target = GetTarget(_active, output);
    if (target >= 0) MoveTo(target);
}

int NavigationGraph::GetTarget(int node, int output) const {
    for (auto& connection : _asset->GetConnections()) {
        if (connection.from == node && connection.output == output) return connection.to;
    }
    return -1;
}

}  // namespace Engine
