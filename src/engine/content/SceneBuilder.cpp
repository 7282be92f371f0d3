/*
 * Compiles the scene's JSON into a plan, builds its objects, then adds the parentless ones as
 * roots; children already hang under their parents.
 */
#include "engine/content/SceneBuilder.h"

#include "engine/content/Template.h"
#include "engine/content/TemplateCompiler.h"
#include "engine/scene/Scene.h"

namespace Engine {

void BuildScene(Scene& scene) {
    Detail::InstancePlan plan = Detail::TemplateCompiler::CompileScene("scenes/" + scene.GetName() + ".json");
    auto objects = Detail::BuildInstance(plan);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (plan.objects[i].parent < 0) scene.AddRoot(objects[i]);
    }
}

}  // namespace Engine
