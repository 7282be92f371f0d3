/*
 * Drives one AppState through the host's focus, pause and quit calls and through its own Pause,
 * and checks which events its subscribers hear. The fixture's handlers append one word per event
 * to a shared list, so a test can compare the whole order of events at once.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/fixtures/TestApplication.h"
#include "utilities/app/AppState.h"

namespace Utilities {
namespace {

class AppStateTests : public ::testing::Test {
protected:
    AppStateTests() {
        appState.OnPause.Subscribe([this] { heard.push_back("pause"); });
        appState.OnResume.Subscribe([this] { heard.push_back("resume"); });
        appState.OnQuit.Subscribe([this] { heard.push_back("quit"); });
    }

    // Before the application, which raises OnQuit as it goes.
    std::vector<std::string> heard;
    Testing::TestApplication application;
    Engine::Scene& scene = application.Get().GetScenes().CreateScene("Game");
    AppState& appState = scene.CreateObject("Utilities").AddComponent<AppState>();
};

TEST_F(AppStateTests, EachHostCallbackRaisesItsEventSoFocusAndPauseEachCount) {
    Engine::Application& host = application.Get();
    host.SetFocused(false);
    host.SetPaused(true);
    host.SetPaused(false);
    host.SetFocused(true);
    // Losing focus and pausing are not merged into one event: four host calls leave four entries.
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "pause", "resume", "resume"}));

    application.Quit();
    EXPECT_EQ(heard.back(), "quit");
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(AppStateTests, AHandlerCannotPauseOrResumeAgainFromInsideTheEvent) {
    appState.OnPause.Subscribe([this] { appState.Pause(false); });
    appState.OnResume.Subscribe([this] { appState.Pause(true); });
    // Were the nested Pause(false) let through, "resume" would be heard twice.
    appState.Pause(true);
    appState.Pause(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AppStateTests, AFailingHandlerDoesNotSilenceLaterPauses) {
    appState.OnPause.Subscribe([] { throw std::runtime_error("the save failed"); });
    EXPECT_THROW(appState.Pause(true), std::runtime_error);
    // The fixture's handler subscribed first, so "pause" was noted before the throw. This call
    // must still raise its event although the one before ended in an exception.
    appState.Pause(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
}  // namespace Utilities
