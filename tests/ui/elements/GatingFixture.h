#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "framework/progress/ProgressSystem.h"
#include "loop/launch/GameLaunch.h"
#include "support/game/GameRunFixture.h"

// The game's progress with the features opening at levels 1 (Cards) and 2 (Shop), and a game scene where a test
// makes the objects that wait for them.
namespace Gameplay::Testing {

inline constexpr std::string_view GatedProgressSettings = R"({
  "UseXP": false, "OpenLevelsWithXP": false, "ClearXPAfterEachLevel": false, "levelSettings": [],
  "featureSettings": [{"Name": "Cards", "ProgressLevelRequired": 1}, {"Name": "Shop", "ProgressLevelRequired": 2}]})";

class GatingFixture : public GameRunFixture {
protected:
    explicit GatingFixture(bool withSettings = true) {
        RegisterGameContent(_app.Get().GetStatic<Engine::ContentTypes>());
        if (withSettings) WriteContent("Settings/ProgressSettings.json", GatedProgressSettings);
        StartRun([](Engine::Container&) {});
        _app.RunFrames(1);
    }

    // Makes the template written as `json` in the game scene.
    Engine::SceneObject& Make(std::string_view json) {
        WriteContent("templates/Gated.json", json);
        auto source = _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/Gated");
        return Engine::Instantiate(*source, GetGameScene());
    }
    [[nodiscard]] Brennic::ProgressSystem& GetProgress() {
        return GetGameScene()
            .FindObject("GameSystems")
            ->GetComponent<Engine::Container>()
            ->Resolve<Brennic::ProgressSystem>();
    }
};

}  // namespace Gameplay::Testing
