#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Factory.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

// Loads the level the player is on and what its file puts on it, and takes it away again at a level change. The
// level played is the progress level kept inside the list of levels, so past the last one the last is played again.
// A level template that cannot be loaded or made ends `InitializeTask` with its error.
namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

class Level;
class LevelProgress;
class LevelsList;
struct LevelParams;

class LevelLoader final : public Engine::Object {
public:
    // Loads the current level's template, makes the level (which becomes the current one) and waits until its content
    // exists and has registered.
    [[nodiscard]] Engine::Task<Engine::Ref<Level>> InitializeTask();
    // Destroys the level loaded last, with everything on it; nothing when none is.
    void Unload();

    // The 0-based index of the level to load.
    [[nodiscard]] int GetCurrentLevel() const;

private:
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Inject<LevelsList> _levelsList;
    Engine::Inject<Engine::Factory<Level, LevelParams>> _levelFactory;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;

    Engine::Ref<Engine::SceneObject> _currentLevel;
};

}  // namespace Gameplay
