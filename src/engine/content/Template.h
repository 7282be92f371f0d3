#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/TemplateTree.h"

// A tree of scene objects described once in content/templates/*.json and made as often as the game needs:
//     {"name": "Button", "active": true, "layer": 0, "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//      "components": [{"type": "Image", "sprite": "sprites/button"}], "children": [{"name": "Label", ...}]}
// "include": "templates/button" starts an object from another template: its own plain keys replace the base's,
// its components merge into the base's of the same type (their fields override, new types append) and its children
// into the base's of the same name, recursively (a child that has an include of its own starts over from that
// template); new ones append. References inside a file are paths from its top (the template's root; "." is the
// root itself, "Panel/Bar" a grandchild), so an included template keeps its own wherever it is included.
// Loading reads and checks everything (an error is one ContentError naming file, object and field) and leaves a plan,
// so that instantiating walks no JSON. Load templates through `Assets`; a loaded template never changes.
namespace Engine {

class Scene;
class SceneObject;

class Template {
public:
    Template(std::string path, Detail::ObjectTree tree, Detail::InstancePlan plan);

    [[nodiscard]] const std::string& GetPath() const { return _path; }
    [[nodiscard]] std::string GetGuid() const;
    [[nodiscard]] const std::string& GetRootName() const { return _tree.name; }
    [[nodiscard]] size_t GetObjectCount() const { return _plan.objects.size(); }

    // For templates that include this one, and for instantiation.
    [[nodiscard]] const Detail::ObjectTree& GetTree() const { return _tree; }
    [[nodiscard]] const Detail::InstancePlan& GetPlan() const { return _plan; }

private:
    std::string _path;
    Detail::ObjectTree _tree;
    Detail::InstancePlan _plan;
};

// Makes the template's objects outside any scene, adds their components, applies the fields and resolves the
// references, then attaches the root under `parent` (null: to the active scene) or to `scene`. Components whose
// object is active then receive their `Inject` fields and run OnCreated, before this returns; those of an inactive
// object wait until it activates. A component reference that finds no such component is a ContentError, and
// nothing is attached.
SceneObject& Instantiate(const Template& source, SceneObject* parent);
SceneObject& Instantiate(const Template& source, Scene& scene);

template <class T>
struct AssetLoader;

template <>
struct AssetLoader<Template> {
    static constexpr std::string_view Extension = ".json";
    static std::shared_ptr<const Template> Load(std::string_view relativePath);
};

namespace Detail {
// The objects of a plan, in its order, built outside any scene with their fields applied.
[[nodiscard]] std::vector<std::shared_ptr<SceneObject>> BuildInstance(const InstancePlan& plan);
}  // namespace Detail

}  // namespace Engine
