/*
 * Drives a test application through frames, restarts and posted work, and checks what survives
 * each step. Restart ends the running application and starts a fresh one, so state is read through
 * app.Get() again after it. The quit test also relies on a file-wide list in which a component
 * records the order of its callbacks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Task.h"
#include "support/fixtures/TestApplication.h"

using namespace Engine;

namespace {

struct Counter {
    int value = 0;
};

// Shared by the whole file, so a test that reads it has to clear it first.
std::vector<std::string> quitOrder;

struct QuitWatcher : Component {
    void OnQuit() override { quitOrder.push_back("quit"); }
    void OnDestroyed() override { quitOrder.push_back("destroyed"); }
    // The catch swallows exceptions, so a wait ended by a throw would also reach the push below
    // and show up as an extra entry.
    Task<> WaitForever() {
        try {
            co_await WaitUntil([] { return false; });
        } catch (...) {
        }
        quitOrder.push_back("task resumed");  // never: a task is destroyed, not resumed, at quit
    }
};

}  // namespace

TEST(ApplicationTests, StaticsLiveInTheApplicationAndGoWithIt) {
    Testing::TestApplication app;
    app.Get().GetStatic<Counter>().value = 7;
    EXPECT_EQ(app.Get().GetStatic<Counter>().value, 7);
    app.Restart();
    // The value is back at its member initializer, so the 7 was not carried over.
    EXPECT_EQ(app.Get().GetStatic<Counter>().value, 0);
}

TEST(ApplicationTests, QuitRunsOnQuitThenDestroysTasksThenScenesAndStartsAgain) {
    quitOrder.clear();
    Testing::TestApplication app;
    // The second round shows that the restarted application can build a scene and quit in the same
    // order again.
    for (int round = 0; round < 2; ++round) {
        Scene& scene = app.Get().GetScenes().CreateScene("Test");
        auto& watcher = scene.CreateObject("watcher").AddComponent<QuitWatcher>();
        (void)watcher.WaitForever();
        app.RunFrames(3);
        app.Restart();
    }
    EXPECT_EQ(quitOrder, (std::vector<std::string>{"quit", "destroyed", "quit", "destroyed"}));
    EXPECT_EQ(app.Get().GetTasks().GetLiveCount(), 0u);
    EXPECT_EQ(app.Get().GetScenes().GetObjectCount(), 0u);
}

TEST(ApplicationTests, AFrameStepIsCappedAndTheTimeScaleStopsGameTime) {
    Testing::TestApplication app;
    // One frame of 3 seconds is reported as a step of 0.25.
    app.RunFrames(1, 3.0);
    EXPECT_FLOAT_EQ(app.Get().GetTime().GetDeltaTime(), 0.25f);
    app.Get().GetTime().SetTimeScale(0);
    app.RunFrames(1);
    EXPECT_FLOAT_EQ(app.Get().GetTime().GetDeltaTime(), 0);
    EXPECT_GT(app.Get().GetTime().GetUnscaledDeltaTime(), 0);
}

TEST(ApplicationTests, PostedCallbacksRunOnTheNextFrame) {
    Testing::TestApplication app;
    int calls = 0;
    app.Get().Post([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    app.RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST(ApplicationTests, PreferencesAreCommittedOnceASecondAndAtQuit) {
    // Declared before the application, so it is destroyed after it.
    Testing::ScratchFolder folder;
    Testing::TestApplication app;
    app.Get().OpenStorage(folder.GetPath());
    app.Get().GetPreferences().SetInt("Level", 3);
    // Running 1.1 seconds passes the one-second interval, which leaves nothing dirty.
    app.RunSeconds(1.1);
    EXPECT_FALSE(app.Get().GetPreferences().IsDirty());
    // Level 4 is followed directly by the restart, so reading 4 and not 3 afterwards shows the
    // commit at quit.
    app.Get().GetPreferences().SetInt("Level", 4);
    app.Restart();
    app.Get().OpenStorage(folder.GetPath());
    EXPECT_EQ(app.Get().GetPreferences().GetInt("Level"), 4);
}
