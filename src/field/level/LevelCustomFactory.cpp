/*
 * Copies a level template into the scene, checks that its root carries a Level and publishes that
 * Level through the shared LevelReference, where other code finds the current level.
 */
#include "field/level/LevelCustomFactory.h"

#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "field/level/LevelParams.h"

namespace Gameplay {

Level& LevelCustomFactory::Create(const LevelParams& params) {
    if (!params.Template) throw Engine::InvalidOperationError("A level was asked for without its template");
    Engine::SceneObject& object = Engine::Instantiate(*params.Template, nullptr);
    Level* level = object.GetComponent<Level>();
    // This check comes before the reference is set, so a failed creation leaves the reference as
    // it was.
    if (!level) {
        object.Destroy();
        throw Engine::ContentError(
            fmt::format("The level template {} has no Level on its root", params.Template->GetPath()));
    }
    _levelReference->SetValue(level);
    return *level;
}

}  // namespace Gameplay
