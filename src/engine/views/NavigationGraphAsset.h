#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/CompiledValue.h"

// A navigation graph as content describes it, in content/navigation/<name>.json:
//     {"entry": "main",
//      "nodes": [{"id": "main", "kind": "ShowView", "view": "Main"},
//                {"id": "menu", "kind": "WaitForButton", "window": "Main", "buttons": ["Bar/ShopButton"]},
//                {"id": "shop", "kind": "ShowView", "view": "Shop"}, ...],
//      "connections": [{"from": "main", "to": "menu"}, {"from": "menu", "output": 0, "to": "shop"},
//                      {"from": "shopWait", "output": "back", "to": "closeShop"}, ...]}
// A connection leaves a node's output port (a number, 0 when left out) or its back edge ("back", which the back
// button follows while that node is active) for another node; a port leads to one node at most. A node's keys
// other than "id" and "kind" are its kind's fields (see `NavigationNodeKinds`), which hold values, never objects:
// nodes name windows and buttons. Loading checks everything: an unknown kind, field, node or entry, a repeated id
// or port is one ContentError naming the file, the node and the field. A loaded asset never changes.
namespace Engine {

class NavigationNode;
struct NavigationNodeKind;

class NavigationGraphAsset {
public:
    // The output that the back button follows.
    static constexpr int BackOutput = -1;

    struct Node {
        std::string id;
        std::shared_ptr<const NavigationNodeKind> kind;
        std::vector<std::shared_ptr<const Detail::FieldAssignment>> fields;
    };
    struct Connection {
        int from = 0;
        int output = 0;  // a port, or BackOutput
        int to = 0;
    };

    NavigationGraphAsset(std::string path, std::vector<Node> nodes, std::vector<Connection> connections, int entry);

    [[nodiscard]] const std::string& GetPath() const { return _path; }
    [[nodiscard]] const std::vector<Node>& GetNodes() const { return _nodes; }
    [[nodiscard]] const std::vector<Connection>& GetConnections() const { return _connections; }
    [[nodiscard]] int GetEntry() const { return _entry; }

    // A new node of the kind at `index`, its fields filled.
    [[nodiscard]] std::shared_ptr<NavigationNode> CreateNode(int index) const;

private:
    std::string _path;
    std::vector<Node> _nodes;
    std::vector<Connection> _connections;
    int _entry;
};

template <class T>
struct AssetLoader;

template <>
struct AssetLoader<NavigationGraphAsset> {
    static constexpr std::string_view Extension = ".json";
    static std::shared_ptr<const NavigationGraphAsset> Load(std::string_view relativePath);
};

}  // namespace Engine
