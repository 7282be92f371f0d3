#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/views/NavigationGraphAsset.h"

// Runs a navigation graph of the content (`graph`: "navigation/main") in its scene: which view or popup opens on
// which button or event is data. The graph runs while the component is active, from its start on: it starts at the
// asset's entry node and stops (the active node exits) when the component is deactivated or destroyed; activated
// again, it starts over from the entry. The nodes are made from the asset at the first start and live with the
// component.
//
// Exactly one node is active while the graph runs. A node that continues along one of its outputs hands over to the
// node connected there, and chains of such nodes run through at once; the graph rests at the first node that waits.
// The nodes where it rested waiting for the player make the way back, a history: the `Back` node returns to the stop
// before the one the graph left last (from a shop's close button, back to the menu that opened the shop), and a
// node that becomes a stop again cuts the history back to itself, so going round a loop never grows it. The back
// button follows the active node's back edge, when it has one (see `ViewManager`).
namespace Engine {

class NavigationNode;
template <class T>
class Fields;

class NavigationGraph final : public Component {
public:
    static void DescribeFields(Fields<NavigationGraph>& fields);

    // The graph to run; a running graph stops and starts the new one from its entry.
    void SetGraph(AssetRef<NavigationGraphAsset> graph);
    [[nodiscard]] const AssetRef<NavigationGraphAsset>& GetGraph() const { return _graph; }

    [[nodiscard]] bool IsRunning() const { return _running; }
    // Null while the graph does not run.
    [[nodiscard]] NavigationNode* GetActiveNode() const;
    // Null when the graph has no such node or has not made its nodes yet.
    [[nodiscard]] NavigationNode* FindNode(std::string_view id) const;

    // Follows the active node's back edge; false when it has none or the graph does not run.
    bool FollowBackEdge();
    // Returns to the stop before the one the graph left last; false, doing nothing, when there is none.
    bool ReturnToPreviousStop();

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    friend class NavigationNode;

    // A chain of nodes that continue at once ends here: beyond this the graph is taken to go round for ever.
    static constexpr int MaxStepsWithoutRest = 1000;

    void Start();
    void Stop();
    void MakeNodes();
    // Makes `index` the active node, then runs on through the nodes that continue at once.
    void MoveTo(int index);
    void RecordRest();
    void ContinueFrom(const NavigationNode& node, int output);
    [[nodiscard]] int GetTarget(int node, int output) const;

    AssetRef<NavigationGraphAsset> _graph;
    std::shared_ptr<const NavigationGraphAsset> _asset;
    std::vector<std::shared_ptr<NavigationNode>> _nodes;
    std::vector<int> _history;  // the stops on the way back, the latest last
    int _active = -1;
    int _pending = -1;  // where a move in progress goes next
    bool _running = false;
    bool _moving = false;
};

}  // namespace Engine
