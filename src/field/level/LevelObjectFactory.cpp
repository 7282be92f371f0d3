/*
 * Copies templates under a parent on the current level and turns a missing level, template or
 * required component into an exception, so the factories built on it get a usable reference or
 * none at all.
 */
#include "field/level/LevelObjectFactory.h"

#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"

namespace Gameplay {

Level& LevelObjectFactory::GetLevel() const {
    Level* level = _levelReference->GetValue();
    if (!level) throw Engine::InvalidOperationError("No level is loaded to put the object on");
    return *level;
}

Engine::SceneObject& LevelObjectFactory::InstantiateUnderGrid(const TemplatePtr& source) const {
    // The parent is looked up before Instantiate runs, so when both the level and the template are
    // missing, the error is the one about the level.
    return Instantiate(source, GetLevel().GetGridParent().GetObject());
}

Engine::SceneObject& LevelObjectFactory::Instantiate(const TemplatePtr& source, Engine::SceneObject& parent) {
    if (!source) throw Engine::InvalidOperationError("An object of the level was asked for without its template");
    return Engine::Instantiate(*source, &parent);
}

void LevelObjectFactory::Reject(Engine::SceneObject& object, const Engine::Template& source,
                                std::string_view component) {
    // `source` is the loaded template and not the copy, so its path can still be read after this.
    object.Destroy();
    throw Engine::ContentError(fmt::format("The template {} has no {} on its root", source.GetPath(), component));
}

}  // namespace Gameplay
