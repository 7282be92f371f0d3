#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/content/Fields.h"
#include "engine/views/NavigationNode.h"

// The kinds of node that navigation assets can name: `{"id": "shop", "kind": "ShowView", "view": "Shop"}` is a node of
// the kind registered as "ShowView", and its other keys are that kind's fields. An application static
// (`NavigationNodeKinds::Get()`) that starts with the engine's kinds; the game adds each of its own with one line,
// before it loads a graph that uses them:
//     NavigationNodeKinds::Get().Register<GlobalEventNode>("GlobalEventNode");
// Loaded graphs share the registered kinds, so these stay valid while any graph lives.
namespace Engine {

struct NavigationNodeKind {
    std::string name;
    const FieldList* fields = nullptr;
    // A new node, and the same node as its own type, for the field setters.
    std::shared_ptr<NavigationNode> (*create)(void*& typed) = nullptr;
};

class NavigationNodeKinds {
public:
    NavigationNodeKinds();
    NavigationNodeKinds(const NavigationNodeKinds&) = delete;
    NavigationNodeKinds& operator=(const NavigationNodeKinds&) = delete;

    [[nodiscard]] static NavigationNodeKinds& Get();

    // A name can be registered once; registering it again is an `InvalidOperationError`.
    template <class T>
    void Register(std::string_view name) {
        static_assert(std::is_base_of_v<NavigationNode, T>, "Only navigation nodes can be registered as node kinds");
        auto kind = std::make_shared<NavigationNodeKind>();
        kind->name = std::string(name);
        kind->fields = &GetFieldList<T>();
        kind->create = [](void*& typed) -> std::shared_ptr<NavigationNode> {
            auto node = std::make_shared<T>();
            typed = node.get();
            return node;
        };
        Add(std::move(kind));
    }

    // Null when no kind has that name.
    [[nodiscard]] std::shared_ptr<const NavigationNodeKind> Find(std::string_view name) const;

private:
    void Add(std::shared_ptr<const NavigationNodeKind> kind);

    std::map<std::string, std::shared_ptr<const NavigationNodeKind>, std::less<>> _kinds;
};

}  // namespace Engine
