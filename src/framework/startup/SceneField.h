#pragma once

#include <string>
#include <utility>

#include "engine/content/Fields.h"

// A scene named in settings. `sceneName` is what the scene manager loads; `sceneAsset` is the scene's file under
// content/ ("scenes/Game"), kept beside the name so that whoever edits the settings sees which file is meant. Nothing
// reads the file reference while the game runs.
//     {"sceneAsset": "scenes/Game", "sceneName": "Game"}
namespace Brennic {

struct SceneField {
    SceneField() = default;
    explicit SceneField(std::string name) : sceneName(std::move(name)) {}

    [[nodiscard]] const std::string& GetSceneName() const { return sceneName; }
    operator const std::string&() const { return sceneName; }

    std::string sceneAsset;
    std::string sceneName;

    static void DescribeFields(Engine::Fields<SceneField>& fields) {
        fields.Add("sceneAsset", &SceneField::sceneAsset);
        fields.Add("sceneName", &SceneField::sceneName);
    }
};

}  // namespace Brennic
