/*
 * Picks the level to play, loads its template, has the factory make it and waits for its content,
 * keeping a reference through which Unload can destroy it.
 */
#include "field/level/LevelLoader.h"

#include <memory>

#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "field/level/Level.h"
#include "field/level/LevelParams.h"
#include "loop/level/LevelProgress.h"
#include "loop/level/LevelsList.h"
#include "utilities/assets/AssetLoader.h"

namespace Gameplay {

int LevelLoader::GetCurrentLevel() const {
    return _levelProgress->GetCurrentLevel();
}

Engine::Task<Engine::Ref<Level>> LevelLoader::InitializeTask() {
    int index = GetCurrentLevel();
    Utilities::AssetLoader::Key key = _levelsList->levels.at(static_cast<size_t>(index));
    std::shared_ptr<const Engine::Template> source = co_await _assetLoader->GetTemplate(key);
    Engine::Ref<Level> level = _levelFactory->Create(LevelParams{source});
    // Stored before the content is awaited, so Unload can find the level while it is still
    // filling. Another load overwrites this reference, so the earlier level must be unloaded
    // first.
    _currentLevel = Engine::Ref<Engine::SceneObject>(&level->GetObject());
    co_await level->LoadContentTask();
    co_return level;
}

void LevelLoader::Unload() {
    if (Engine::SceneObject* level = _currentLevel.TryGet()) level->Destroy();
    _currentLevel = {};
}

}  // namespace Gameplay
