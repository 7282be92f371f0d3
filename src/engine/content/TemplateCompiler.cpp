/*
 * Turns the JSON of a template or scene into object trees, then into a flat InstancePlan.
 * FileReader fills an ObjectTree recursively, starting an object from its include and laying the
 * file's own keys, components and children over it. References stay paths during this step,
 * because the objects they name may not have been read yet. Planner then numbers the objects and
 * looks the references up. Includes come back from Assets as finished templates, and a per-thread
 * list of the templates being compiled is what stops a cycle.
 */
#include "engine/content/TemplateCompiler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/FieldReader.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"

namespace Engine::Detail {
namespace {

using nlohmann::json;

// The templates being read on this thread, outermost first: including one of them closes a cycle.
thread_local std::vector<std::string> compiling;

// Keeps the list right when a compile ends by an exception too. It can't be copied, as a copy
// would pop a second entry.
class CompilingScope {
public:
    explicit CompilingScope(std::string relativePath) { compiling.push_back(std::move(relativePath)); }
    ~CompilingScope() { compiling.pop_back(); }
    CompilingScope(const CompilingScope&) = delete;
    CompilingScope& operator=(const CompilingScope&) = delete;
};

std::string JoinPath(std::string_view parent, std::string_view name) {
    return parent.empty() ? std::string(name) : fmt::format("{}/{}", parent, name);
}

// "templates/button.json" -> "templates/button", as content writes references.
std::string GetReference(std::string_view relativePath) {
    auto dot = relativePath.rfind('.');
    auto slash = relativePath.rfind('/');
    // A dot before the last slash belongs to a folder: "ui.old/button" has no ending to cut and is
    // returned whole.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(relativePath);
    return std::string(relativePath.substr(0, dot));
}

// Reads the objects of one file. Plain keys are read at once; component fields are compiled at once with their
// type's field list, so that every message names the file that holds the mistake.
class FileReader {
public:
    FileReader(std::string_view relativePath, bool scene)
        : _file(ContentFile::GetDisplayName(relativePath)),
          _guid(ContentFile::GetGuid(relativePath)),
          _scene(scene),
          _types(Application::Get().GetStatic<ContentTypes>()) {}

    // Reads `source` onto `target`, which holds what a base template gave it (or nothing). `label` names the object
    // in messages while it has no name.
    void ReadObject(ObjectTree& target, const json& source, const std::string& parentPath, std::string_view label,
                    int depth) {
        auto name = source.find("name");
        // Until the name is known and checked, messages place the object by its label, such as
        // "panel/children[2]".
        std::string path = JoinPath(parentPath, label);
        if (name != source.end() && !name->is_string())
            FieldContext(_file, path, "name").FailExpected("a string", *name);
        if (name != source.end()) path = JoinPath(parentPath, name->get_ref<const std::string&>());
        auto include = source.find("include");
        // The include is applied before the other keys, wherever it stands in the file, so that
        // they override it. It replaces the whole target: a child that overrides a base's child
        // and has an include of its own keeps nothing of the base's child. The tree is copied, as
        // the included template is shared and const.
        if (include != source.end()) target = ReadInclude(*include, path)->GetTree();
        if (name != source.end()) {
            target.name = name->get<std::string>();
        } else if (include == source.end()) {
            // A template's root may go unnamed: it is called as its file is.
            if (depth > 0 || _scene) Fail(path, "name", "an object needs a name");
            target.name = _guid;
        }
        // Planner::Find splits paths at "/" and reads "." as the object itself, so a name with
        // either meaning could not be reached. The check also covers names that came from an
        // include or the file.
        if (target.name.empty() || target.name.find('/') != std::string::npos || target.name == ".")
            Fail(path, "name", fmt::format("\"{}\" cannot name an object: names are parts of paths", target.name));
        path = JoinPath(parentPath, target.name);

        // References are written from the top of this file: a scene's top lies above its roots.
        int levelsUp = depth + (_scene ? 1 : 0);
        // The count is relative, so it still holds when this tree is included deeper in another.
        // In a template, an object at depth 2 climbs 2 parents to the root, and its paths start
        // among the root's children. In a scene it climbs 3, past the root, and its paths start
        // among the roots.
        for (auto& [key, value] : source.items()) {
            if (key == "name" || key == "include") continue;
            if (key == "active") {
                ReadKey(value, target.active, path, key);
            } else if (key == "layer") {
                ReadKey(value, target.layer, path, key);
            } else if (key == "position") {
                ReadKey(value, target.position, path, key);
            } else if (key == "rotation") {
                ReadKey(value, target.rotation, path, key);
            } else if (key == "scale") {
                ReadKey(value, target.scale, path, key);
            } else if (key == "components") {
                ReadComponents(target, value, path, levelsUp);
            } else if (key == "children") {
                ReadChildren(target, value, path, depth);
            } else {
                Fail(path, key, "unknown key");
            }
        }
    }

    [[nodiscard]] const std::string& GetFile() const { return _file; }

private:
    [[noreturn]] void Fail(const std::string& object, std::string_view field, std::string_view problem) const {
        FieldContext(_file, object, std::string(field)).Fail(problem);
    }

    // The type of `out` picks the FieldReader. A key that is absent from the file never gets here,
    // which is how the base's value survives.
    template <class T>
    void ReadKey(const json& value, T& out, const std::string& path, std::string_view key) const {
        FieldContext context(_file, path, std::string(key));
        FieldReader<T>::Read(value, out, context);
    }

    std::shared_ptr<const Template> ReadInclude(const json& value, const std::string& path) const {
        FieldContext context(_file, path, "include");
        if (!value.is_string()) context.FailExpected("the path of a template", value);
        const auto& reference = value.get_ref<const std::string&>();
        std::string relativePath;
        try {
            relativePath = ContentFile::GetRelativePath(reference, AssetLoader<Template>::Extension);
        } catch (const ContentError& error) {
            context.Fail(error.what());
        }
        // The check comes before the load, which would otherwise start compiling an open template
        // again. With "a" including "b" and "b" including "a", the list holds a, b when "a" is met
        // again, and the message reads "a -> b -> a".
        auto open = std::find(compiling.begin(), compiling.end(), relativePath);
        if (open != compiling.end()) {
            std::string cycle;
            for (auto step = open; step != compiling.end(); ++step) cycle.append(GetReference(*step)).append(" -> ");
            context.Fail(fmt::format("the includes form a cycle: {}{}", cycle, GetReference(relativePath)));
        }
        if (!ContentFile::Exists(relativePath)) context.Fail(fmt::format("there is no template \"{}\"", reference));
        return Application::Get().GetStatic<Assets>().LoadNow<Template>(reference);
    }

    void ReadComponents(ObjectTree& target, const json& list, const std::string& path, int levelsUp) const {
        if (!list.is_array()) FieldContext(_file, path, "components").FailExpected("an array", list);
        // Components merge with the base's by type: the n-th of a type here overrides the base's n-th of that type.
        size_t baseCount = target.components.size();
        std::vector<bool> merged(baseCount, false);
        for (size_t i = 0; i < list.size(); ++i) {
            const json& source = list[i];
            std::string where = fmt::format("components[{}]", i);
            if (!source.is_object()) FieldContext(_file, path, where).FailExpected("an object", source);
            auto typeName = source.find("type");
            if (typeName == source.end()) Fail(path, where, "a component needs a \"type\"");
            if (!typeName->is_string())
                FieldContext(_file, path, where + ".type").FailExpected("the name of a component type", *typeName);
            const auto& name = typeName->get_ref<const std::string&>();
            auto type = _types.FindComponent(name);
            if (!type) Fail(path, where + ".type", fmt::format("unknown component type \"{}\"", name));

            size_t index = baseCount;
            // Only the base's components are searched, and each is taken once. With a base of A,
            // B, A and a file listing A, A, A, the first two override indices 0 and 2 and the
            // third is appended at 3. An index still equal to baseCount means that no match was
            // found.
            for (size_t k = 0; k < baseCount && index == baseCount; ++k) {
                if (!merged[k] && target.components[k].type == type) index = k;
            }
            if (index == baseCount) {
                index = target.components.size();
                target.components.push_back({type, {}});
            } else {
                merged[index] = true;
            }
            // Taken only after the push_back above, which may move the components. Nothing below
            // adds to that vector while the reference is in use.
            ComponentEntry& component = target.components[index];
            // Fields that the file doesn't mention keep what the base compiled for them.
            for (auto& [key, value] : source.items()) {
                if (key == "type") continue;
                std::string field = fmt::format("{}.{}", type->name, key);
                const FieldList::Entry* described = type->fields->Find(key);
                if (!described) Fail(path, field, "unknown field");
                CompiledField compiled{key, nullptr, {}};
                // The context gets the address of this field's own reference list, so `compiled`
                // has to exist before it and stay in place until compile returns.
                FieldContext context(_file, path, field, levelsUp, &compiled.references);
                compiled.assignment = described->compile(value, context);
                // An override replaces the assignment together with its references, so that the
                // two still match, and keeps the field's position. Base fields x, y overridden
                // with y, z end up as x, y, z.
                auto same = std::find_if(component.fields.begin(), component.fields.end(),
                                         [&](const CompiledField& existing) { return existing.name == compiled.name; });
                if (same != component.fields.end()) {
                    *same = std::move(compiled);
                } else {
                    component.fields.push_back(std::move(compiled));
                }
            }
        }
    }

    void ReadChildren(ObjectTree& target, const json& list, const std::string& path, int depth) {
        if (!list.is_array()) FieldContext(_file, path, "children").FailExpected("an array", list);
        size_t baseCount = target.children.size();
        std::vector<bool> merged(baseCount, false);
        for (size_t i = 0; i < list.size(); ++i) {
            const json& source = list[i];
            std::string label = fmt::format("children[{}]", i);
            if (!source.is_object()) FieldContext(_file, path, label).FailExpected("an object", source);
            std::string name = GetChildName(source, JoinPath(path, label));
            size_t index = baseCount;
            // Matching works as for components, but by name: if the base has one "icon" and the
            // file lists two, the first overrides it and the second becomes a new child. An empty
            // name matches nothing, so the faulty child goes to ReadObject as a new one and is
            // reported there.
            for (size_t k = 0; k < baseCount && index == baseCount && !name.empty(); ++k) {
                if (!merged[k] && target.children[k].name == name) index = k;
            }
            if (index == baseCount) {
                target.children.emplace_back();
                index = target.children.size() - 1;
            } else {
                merged[index] = true;
            }
            // Reading a child touches only the child, so the reference stays good.
            ReadObject(target.children[index], source, path, label, depth + 1);
        }
    }

    // The name a child will have, to find the base's child it overrides; empty when it has none (that is reported
    // when the child is read).
    std::string GetChildName(const json& source, const std::string& path) const {
        auto name = source.find("name");
        if (name != source.end()) return name->is_string() ? name->get<std::string>() : std::string();
        auto include = source.find("include");
        // Without a name of its own the child takes that of the included root, as ReadObject will
        // do.
        if (include != source.end()) return ReadInclude(*include, path)->GetRootName();
        return {};
    }

    std::string _file;
    std::string _guid;
    bool _scene;
    ContentTypes& _types;
};

// Lays a tree out in instantiation order and finds the object of every reference.
class Planner {
public:
    // Adds a tree depth first, so a parent's index is always lower than its descendants'. A root
    // with children a and b, where a has a child x, becomes root 0, a 1, x 2, b 3. The plan's
    // objects, _trees and _children share these indices. The tree is held by pointer and must
    // neither move nor die before Finish.
    void Add(const ObjectTree& tree, int parent) {
        int index = static_cast<int>(_plan.objects.size());
        _plan.objects.push_back(
            {tree.name, parent, tree.active, tree.layer, tree.position, tree.rotation, tree.scale, {}});
        _trees.push_back(&tree);
        _children.emplace_back();
        (parent < 0 ? _roots : _children[static_cast<size_t>(parent)]).push_back(index);
        for (const ObjectTree& child : tree.children) Add(child, index);
    }

    // Call once, after the last Add: a reference may name an object that was added later than its
    // owner, and the plan is moved out at the end.
    InstancePlan Finish() {
        for (size_t i = 0; i < _trees.size(); ++i) {
            for (const ComponentEntry& component : _trees[i]->components) {
                PlannedComponent planned{component.type, {}};
                planned.fields.reserve(component.fields.size());
                for (const CompiledField& field : component.fields) {
                    PlannedField plannedField{field.assignment, {}};
                    for (const ObjectReference& reference : field.references)
                        plannedField.targets.push_back(Find(reference, static_cast<int>(i)));
                    planned.fields.push_back(std::move(plannedField));
                }
                _plan.objects[i].components.push_back(std::move(planned));
                ++_plan.componentCount;
            }
        }
        return std::move(_plan);
    }

private:
    // Climbs from the owner to the scope, then walks down one name at a time. With levelsUp 1 and
    // the path "panel/icon", it goes to the owner's parent, to that object's child "panel", then
    // to its child "icon".
    int Find(const ObjectReference& reference, int owner) const {
        int scope = owner;
        // A root's parent is -1, so a climb past the roots stops there, and -1 then stands for the
        // top of the scene.
        for (int up = reference.levelsUp; up > 0 && scope >= 0; --up)
            scope = _plan.objects[static_cast<size_t>(scope)].parent;
        if (reference.path == ".") {
            if (scope < 0) throw ContentError(fmt::format("{}: \".\" names no object in a scene", reference.location));
            return scope;
        }
        int current = scope;
        std::string_view rest = reference.path;
        while (true) {
            auto slash = rest.find('/');
            std::string_view name = rest.substr(0, slash);
            const auto& candidates = current < 0 ? _roots : _children[static_cast<size_t>(current)];
            // Siblings may share a name; the first in tree order is found.
            auto found = std::find_if(candidates.begin(), candidates.end(), [&](int candidate) {
                return _plan.objects[static_cast<size_t>(candidate)].name == name;
            });
            if (found == candidates.end())
                throw ContentError(fmt::format("{}: no object at \"{}\"", reference.location, reference.path));
            current = *found;
            if (slash == std::string_view::npos) return current;
            rest.remove_prefix(slash + 1);
        }
    }

    InstancePlan _plan;
    std::vector<const ObjectTree*> _trees;
    std::vector<std::vector<int>> _children;
    std::vector<int> _roots;
};

}  // namespace

std::shared_ptr<const Template> TemplateCompiler::CompileTemplate(std::string_view relativePath) {
    // Opened before the file is read, so that the includes met while reading it find this template
    // in the list.
    CompilingScope scope{std::string(relativePath)};
    json source = ContentFile::ReadJson(relativePath);
    FileReader reader(relativePath, false);
    if (!source.is_object()) FieldContext(reader.GetFile(), "", "").FailExpected("an object", source);
    ObjectTree root;
    reader.ReadObject(root, source, "", "", 0);
    Planner planner;
    planner.Add(root, -1);
    // The plan must be finished before `root` is moved into the template, because the planner
    // still points into it.
    InstancePlan plan = planner.Finish();
    return std::make_shared<Template>(GetReference(relativePath), std::move(root), std::move(plan));
}

// Reads all roots before planning any, and plans them together, so that a reference in one root
// can reach another whatever their order. A file without "objects" gives an empty plan.
InstancePlan TemplateCompiler::CompileScene(std::string_view relativePath) {
    json source = ContentFile::ReadJson(relativePath);
    FileReader reader(relativePath, true);
    if (!source.is_object()) FieldContext(reader.GetFile(), "", "").FailExpected("an object", source);
    std::vector<ObjectTree> roots;
    for (auto& [key, value] : source.items()) {
        if (key != "objects") FieldContext(reader.GetFile(), "", key).Fail("unknown key");
        if (!value.is_array()) FieldContext(reader.GetFile(), "", key).FailExpected("an array", value);
        roots.resize(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            std::string label = fmt::format("objects[{}]", i);
            if (!value[i].is_object()) FieldContext(reader.GetFile(), "", label).FailExpected("an object", value[i]);
            reader.ReadObject(roots[i], value[i], "", label, 0);
        }
    }
    Planner planner;
    for (const ObjectTree& root : roots) planner.Add(root, -1);
    return planner.Finish();
}

}  // namespace Engine::Detail
