#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/content/RegisterFrameworkContent.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {

// An application whose content is a scratch folder, with the framework's components registered, one scene to build
// in, and a screen whose height a test can choose.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() : application(folder.GetPath()), scene(application.Get().GetScenes().CreateScene("Test")) {
        RegisterFrameworkContent(application.Get().GetStatic<Engine::ContentTypes>());
    }

    // Makes the template written as `json` in the scene.
    Engine::SceneObject& Build(std::string_view json, std::string_view name = "templates/test") {
        folder.Write(std::string(name) + ".json", json);
        auto source = application.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>(name);
        return Engine::Instantiate(*source, scene);
    }

    // The screen is always 1080 wide; a window of this shape makes it `height` high.
    static void SetScreenHeight(int height) {
        Engine::Screen::Get().SetWindowSize({1080, height}, {1080, height});
        ASSERT_EQ(Engine::Screen::Get().GetHeight(), height);
    }

    ::Testing::ScratchFolder folder;
    ::Testing::TestApplication application;
    Engine::Scene& scene;
};

}  // namespace Brennic
