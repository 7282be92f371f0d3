#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "loop/launch/GameLaunch.h"
#include "support/fixtures/TestApplication.h"

namespace Utilities {

// An application whose content is a scratch folder, with the game's components registered and one scene to build in.
class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() : application(folder.GetPath()), scene(application.Get().GetScenes().CreateScene("Test")) {
        Gameplay::RegisterGameContent(application.Get().GetStatic<Engine::ContentTypes>());
    }

    // Makes the template written as `json` in the scene.
    Engine::SceneObject& Build(std::string_view json, std::string_view name) {
        folder.Write(std::string(name) + ".json", json);
        auto source = application.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>(name);
        return Engine::Instantiate(*source, scene);
    }

    ::Testing::ScratchFolder folder;
    ::Testing::TestApplication application;
    Engine::Scene& scene;
};

}  // namespace Utilities
