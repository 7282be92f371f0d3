/*
 * Turns a compiled plan into live scene objects. Loading goes through TemplateCompiler, and both
 * Instantiate overloads share BuildInstance, which creates the whole tree detached before its root
 * is attached to a parent or a scene. An exception while building therefore leaves the destination
 * untouched.
 */
#include "engine/content/Template.h"

#include "engine/app/Application.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/TemplateCompiler.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Template::Template(std::string path, Detail::ObjectTree tree, Detail::InstancePlan plan)
    : _path(std::move(path)), _tree(std::move(tree)), _plan(std::move(plan)) {}

std::string Template::GetGuid() const {
    return ContentFile::GetGuid(_path);
}

std::shared_ptr<const Template> AssetLoader<Template>::Load(std::string_view relativePath) {
    return Detail::TemplateCompiler::CompileTemplate(relativePath);
}

std::vector<std::shared_ptr<SceneObject>> Detail::BuildInstance(const InstancePlan& plan) {
    std::vector<std::shared_ptr<SceneObject>> objects;
    objects.reserve(plan.objects.size());
    std::vector<void*> components;
    components.reserve(plan.componentCount);
    for (const PlannedObject& planned : plan.objects) {
        std::shared_ptr<SceneObject> object = SceneObject::Create(planned.name);
        object->SetLayer(planned.layer);
        if (!planned.active) object->SetActive(false);
        Transform& transform = object->GetTransform();
        transform.SetLocalPosition(planned.position);
        transform.SetLocalRotation(planned.rotation);
        transform.SetLocalScale(planned.scale);
        // The parent is looked up among the objects made so far, so a plan must list parents
        // before their children; a negative index marks a root.
        if (planned.parent >= 0) objects[static_cast<size_t>(planned.parent)]->AddChild(object);
        for (const PlannedComponent& component : planned.components)
            components.push_back(component.type->create(*object));
        objects.push_back(std::move(object));
    }
    // Fields go in once every component exists, so that references to components find them.
    size_t next = 0;
    // This walk must visit objects and components in the same order as the first, because `next`
    // alone pairs a planned component with its instance. With two components on the first object
    // and one on the second, the second object's component is number 2.
    for (const PlannedObject& planned : plan.objects) {
        for (const PlannedComponent& component : planned.components) {
            void* owner = components[next++];
            // The targets are indexes into `objects`, which is complete by now, so a field may
            // refer to an object later in the plan.
            for (const PlannedField& field : component.fields) field.assignment->Apply(owner, {objects, field.targets});
        }
    }
    return objects;
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    if (!parent) {
        Scene* scene = Application::Get().GetScenes().GetActiveScene();
        if (!scene) throw InvalidOperationError("There is no active scene to instantiate " + source.GetPath() + " in");
        return Instantiate(source, *scene);
    }
    if (parent->IsDestroyed())
        throw InvalidOperationError("Cannot instantiate " + source.GetPath() + " under a destroyed object");
    auto objects = Detail::BuildInstance(source.GetPlan());
    // The template's root is the plan's first object, and attaching it brings the rest of the tree
    // along.
    SceneObject& root = *objects.front();
    parent->AddChild(objects.front());
    return root;
}

SceneObject& Instantiate(const Template& source, Scene& scene) {
    auto objects = Detail::BuildInstance(source.GetPlan());
    return scene.AddRoot(objects.front());
}

}  // namespace Engine
