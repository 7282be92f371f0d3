/*
 * Turns a navigation file into an asset whose links are plain indices. `Load` reads the nodes
 * first, building a map from id to position, and then resolves the entry and the connections
 * through that map. Field values are compiled once while loading; `CreateNode` applies them to
 * each new node, so one asset can serve several graphs. Problems are reported through a
 * `FieldContext`, whose scopes name the key being read, and the readers count on a failure not
 * returning.
 */
#include "engine/views/NavigationGraphAsset.h"

#include <map>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentFile.h"
#include "engine/content/FieldContext.h"
#include "engine/content/FieldReader.h"
#include "engine/core/Errors.h"
#include "engine/views/NavigationNode.h"
#include "engine/views/NavigationNodeKinds.h"

namespace Engine {
namespace {

using NodeIndex = std::map<std::string, int, std::less<>>;

// Returns a reference into `json`, which must outlive it.
const nlohmann::json& RequireArray(const nlohmann::json& json, std::string_view key, FieldContext& context) {
    FieldContext::Scope scope(context, key);
    auto found = json.find(key);
    if (found == json.end()) context.Fail("is missing");
    if (!found->is_array()) context.FailExpected("an array", *found);
    return *found;
}

// Reads any required, non-empty string: besides ids, also a node's kind and the ends of a
// connection.
std::string ReadId(const nlohmann::json& json, std::string_view key, FieldContext& context) {
    FieldContext::Scope scope(context, key);
    auto found = json.find(key);
    if (found == json.end()) context.Fail("is missing");
    std::string id;
    FieldReader<std::string>::Read(*found, id, context);
    if (id.empty()) context.Fail("is empty");
    return id;
}

// Opens no scope of its own: the caller does, so that the message names the key which held the id.
int FindNode(const NodeIndex& index, const std::string& id, FieldContext& context) {
    auto found = index.find(id);
    if (found == index.end()) context.Fail(fmt::format("there is no node \"{}\"", id));
    return found->second;
}

NavigationGraphAsset::Node ReadNode(const nlohmann::json& json, const std::string& file, size_t number) {
    // The id is not known yet, so messages name the node by its position, such as nodes[3].
    FieldContext context(file, "", fmt::format("nodes[{}]", number));
    if (!json.is_object()) context.FailExpected("an object", json);
    NavigationGraphAsset::Node node;
    node.id = ReadId(json, "id", context);
    std::string kindName = ReadId(json, "kind", context);
    node.kind = NavigationNodeKinds::Get().Find(kindName);
    // From here on the messages name the node by its id.
    FieldContext fields(file, node.id, kindName);
    // Tested only now, not right after the lookup, so that the message can carry the node's id.
    // Past this line `node.kind` is never null, which `CreateNode` relies on.
    if (!node.kind) fields.Fail("there is no node kind of that name");
    for (auto& [key, value] : json.items()) {
        if (key == "id" || key == "kind") continue;
        FieldContext::Scope scope(fields, key);
        const FieldList::Entry* entry = node.kind->fields->Find(key);
        if (!entry) fields.Fail("unknown field");
        // Checks and converts the value at load time, so that a bad one fails here and not when a
        // graph starts. Fields left out get no assignment and keep the defaults of the node's
        // class.
        node.fields.push_back(entry->compile(value, fields));
    }
    return node;
}

NavigationGraphAsset::Connection ReadConnection(const nlohmann::json& json, const NodeIndex& index,
                                                const std::string& file, size_t number) {
    FieldContext context(file, "", fmt::format("connections[{}]", number));
    if (!json.is_object()) context.FailExpected("an object", json);
    // Refuses unknown keys before reading: a misspelt "output" would otherwise pass silently as
    // port 0.
    for (auto& [key, value] : json.items()) {
        if (key != "from" && key != "to" && key != "output") {
            FieldContext::Scope scope(context, key);
            context.Fail("unknown field");
        }
    }
    NavigationGraphAsset::Connection connection;
    {
        std::string from = ReadId(json, "from", context);
        // Opened after `ReadId`, which has a scope of its own for the same key; the other way
        // round, the key would be in scope twice.
        FieldContext::Scope scope(context, "from");
        connection.from = FindNode(index, from, context);
    }
    {
        std::string to = ReadId(json, "to", context);
        FieldContext::Scope scope(context, "to");
        connection.to = FindNode(index, to, context);
    }
    if (auto output = json.find("output"); output != json.end()) {
        FieldContext::Scope scope(context, "output");
        if (output->is_string()) {
            if (output->get_ref<const std::string&>() != "back")
                context.FailExpected("a port number or \"back\"", *output);
            connection.output = NavigationGraphAsset::BackOutput;
        } else {
            FieldReader<int>::Read(*output, connection.output, context);
            // A negative number is refused because -1 is `BackOutput`: the back edge can be
            // written only as "back".
            if (connection.output < 0) context.FailExpected("a port number or \"back\"", *output);
        }
    }
    return connection;
}

}  // namespace

// Checks nothing: `entry` and the ends of each connection must be valid positions in `nodes`,
// which `Load` ensures by resolving ids.
NavigationGraphAsset::NavigationGraphAsset(std::string path, std::vector<Node> nodes,
                                           std::vector<Connection> connections, int entry)
    : _path(std::move(path)), _nodes(std::move(nodes)), _connections(std::move(connections)), _entry(entry) {}

std::shared_ptr<NavigationNode> NavigationGraphAsset::CreateNode(int index) const {
    const Node& description = _nodes.at(static_cast<size_t>(index));
    void* typed = nullptr;
    // `create` also sets `typed` to the node as its concrete class. The field setters work on that
    // untyped pointer, so they must get it and not the base pointer. An index out of range has
    // already thrown in `at`.
    std::shared_ptr<NavigationNode> node = description.kind->create(typed);
    for (auto& field : description.fields) field->Apply(typed, {});
    return node;
}

std::shared_ptr<const NavigationGraphAsset> AssetLoader<NavigationGraphAsset>::Load(std::string_view relativePath) {
    nlohmann::json json = ContentFile::ReadJson(relativePath);
    std::string file = ContentFile::GetDisplayName(relativePath);
    FieldContext context(file, "", "");
    if (!json.is_object()) context.FailExpected("an object", json);
    for (auto& [key, value] : json.items()) {
        if (key != "entry" && key != "nodes" && key != "connections") {
            FieldContext::Scope scope(context, key);
            context.Fail("unknown field");
        }
    }

    std::vector<NavigationGraphAsset::Node> nodes;
    NodeIndex index;
    const nlohmann::json& nodeList = RequireArray(json, "nodes", context);
    for (size_t i = 0; i < nodeList.size(); ++i) {
        nodes.push_back(ReadNode(nodeList[i], file, i));
        // The position stored here is the index that connections, the entry and `NavigationGraph`
        // use. `emplace` leaves an existing id alone and reports it, which turns a repeated id
        // into an error.
        if (!index.emplace(nodes.back().id, static_cast<int>(i)).second)
            FieldContext(file, nodes.back().id, "id").Fail("another node has this id");
    }

    int entry = 0;
    {
        std::string id = ReadId(json, "entry", context);
        FieldContext::Scope scope(context, "entry");
        // An empty "nodes" list fails here at the latest, since no id can be found in it.
        entry = FindNode(index, id, context);
    }

    std::vector<NavigationGraphAsset::Connection> connections;
    // May be left out, unlike "nodes" and "entry": a graph can consist of nodes that lead nowhere.
    if (json.contains("connections")) {
        const nlohmann::json& connectionList = RequireArray(json, "connections", context);
        for (size_t i = 0; i < connectionList.size(); ++i) {
            auto connection = ReadConnection(connectionList[i], index, file, i);
            for (auto& earlier : connections) {
                // `NavigationGraph::GetTarget` takes the first match, so a second connection from
                // the same port would never be followed. Port 0 of node 0 and port 0 of node 1 do
                // not clash; port 0 of node 0 twice does.
                if (earlier.from == connection.from && earlier.output == connection.output)
                    FieldContext(file, "", fmt::format("connections[{}]", i))
                        .Fail("that output of the node is connected already");
            }
            connections.push_back(connection);
        }
    }
    return std::make_shared<NavigationGraphAsset>(std::string(relativePath), std::move(nodes), std::move(connections),
                                                  entry);
}

}  // namespace Engine
