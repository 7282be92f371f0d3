// The game as the player starts it: from its content, through its start-up scenes, and onto the screen.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverFlow.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Testing {
namespace {

using StartUpFlow = DriverFlow;

TEST_F(StartUpFlow, TheGameComesUpFromItsContentThroughTheLoadingScreenIntoTheGameScene) {
    // Six frames: enough for the loading scene to be active, too few for the game scene to have
    // replaced it.
    Do("wait 0.1");
    ASSERT_NE(driver.GetApplication().GetScenes().GetActiveScene(), nullptr);
    EXPECT_EQ(driver.GetApplication().GetScenes().GetActiveScene()->GetName(), "Loading");
    auto texts = Ask("state")["texts"].get<std::vector<std::string>>();
    EXPECT_NE(std::ranges::find(texts, "Gridfront"), texts.end()) << "the title shows";
    // Brings the total to 2 s, the time checked below; by then the game scene must be active.
    Do("wait 1.9");
    nlohmann::json state = Ask("state");

    EXPECT_EQ(state["errors"], 0) << ::testing::PrintToString(log.GetErrors());
    EXPECT_EQ(state["time"], 2.0);
    // Which view is up, if there is one, is left open; just the types of the entries that scripts
    // read are fixed.
    EXPECT_TRUE(state["view"].is_null() || state["view"].is_string()) << state;
    for (const char* list : {"popups", "buttons", "texts"}) EXPECT_TRUE(state[list].is_array()) << list;
    // Asked for again, because the scene that was active before has been replaced by now.
    Engine::Scene* scene = driver.GetApplication().GetScenes().GetActiveScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetName(), "Game");
    texts = state["texts"].get<std::vector<std::string>>();
    EXPECT_EQ(std::ranges::find(texts, "Gridfront"), texts.end()) << "the loading screen is gone";
}

}  // namespace
}  // namespace Testing
