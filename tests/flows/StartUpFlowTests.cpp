// The game as the player starts it: from its content, through its start-up scenes, and onto the screen.
#include <filesystem>

#include <gtest/gtest.h>

#include "DriverFlow.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Testing {
namespace {

using StartUpFlow = DriverFlow;

TEST_F(StartUpFlow, TheGameComesUpFromItsContentAndRunsWithoutErrors) {
    Do("wait 2");
    nlohmann::json state = Ask("state");

    EXPECT_EQ(state["errors"], 0) << ::testing::PrintToString(log.GetErrors());
    EXPECT_EQ(state["time"], 2.0);
    EXPECT_TRUE(state["view"].is_null() || state["view"].is_string()) << state;
    for (const char* list : {"popups", "buttons", "texts"}) EXPECT_TRUE(state[list].is_array()) << list;
    Engine::Scene* scene = driver.GetApplication().GetScenes().GetActiveScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(std::filesystem::exists(Driver::FindContentFolder() / "scenes" / (scene->GetName() + ".json")))
        << "the running scene '" << scene->GetName() << "' is one of the game's";
}

}  // namespace
}  // namespace Testing
