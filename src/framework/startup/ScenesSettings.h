#pragma once

#include "engine/content/Fields.h"
#include "engine/content/LoadSceneModeNames.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/StaticSettingsAsset.h"
#include "framework/startup/SceneField.h"

// The three scenes of the start (Settings/ScenesSettings): the loading scene that shows the progress panel, the
// initialization scene that brings up the services, and the first game scene, which the start point loads by itself
// unless `autoStartLoading` is off.
namespace Brennic {

class ScenesSettings : public StaticSettingsAsset<ScenesSettings> {
public:
    SceneField LoadingScene;
    SceneField InitializationScene;
    SceneField FirstScene;
    bool autoStartLoading = true;
    Engine::LoadSceneMode loadFirstSceneMode = Engine::LoadSceneMode::Single;

    // The settings; throws `InvalidOperationError` while the file is missing, as the start cannot go on without them.
    [[nodiscard]] static ScenesSettings& Require() {
        ScenesSettings* settings = GetInstance();
        if (!settings)
            throw Engine::InvalidOperationError(
                "content/Settings/ScenesSettings.json is missing: the game does not know its scenes");
        return *settings;
    }

    static void DescribeFields(Engine::Fields<ScenesSettings>& fields) {
        fields.Add("LoadingScene", &ScenesSettings::LoadingScene);
        fields.Add("InitializationScene", &ScenesSettings::InitializationScene);
        fields.Add("FirstScene", &ScenesSettings::FirstScene);
        fields.Add("autoStartLoading", &ScenesSettings::autoStartLoading);
        fields.Add("loadFirstSceneMode", &ScenesSettings::loadFirstSceneMode);
    }
};

}  // namespace Brennic
