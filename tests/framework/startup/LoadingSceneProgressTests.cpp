/*
 * Covers the two ends of loading progress: the progressor, which clamps a value and announces it
 * to listeners, and the panel, which stores the value it is given and fades away once it reaches
 * one. Each test builds its components in a bare scene and steps time by hand. Destruction is
 * tested as closely as normal use, since listeners and a running fade could both outlast their
 * object.
 */
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/startup/LoadingSceneProgressTarget.h"
#include "framework/startup/LoadingSceneProgressor.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

class LoadingSceneProgressTests : public ::testing::Test {
protected:
    ::Testing::TestApplication app;
    // Built from the application, so it has to be declared after it.
    Engine::Scene& scene = app.Get().GetScenes().CreateScene("Loading");
};

TEST_F(LoadingSceneProgressTests, TheProgressorKeepsItsProgressWithinZeroAndOneAndAnnouncesEachChange) {
    auto& progressor = scene.CreateObject("Progressor").AddComponent<LoadingSceneProgressor>();
    std::vector<float> heard;
    progressor.OnProgressChanged.Subscribe([&](float progress) { heard.push_back(progress); });

    progressor.AddProgress(0.7f);
    progressor.AddProgress(0.7f);
    progressor.SetProgress(-3);
    progressor.SetProgress(0.4f);
    progressor.Initialize();
    // Listeners get the clamped values: 0.7 + 0.7 = 1.4 arrives as 1, and -3 as 0. The last 0
    // comes from Initialize, which resets the progress and announces that too.
    EXPECT_EQ(heard, (std::vector<float>{0.7f, 1, 0, 0.4f, 0}));
    EXPECT_FLOAT_EQ(progressor.GetProgress(), 0);
    // NaN compares false with everything, so clamping by comparison could let it through; it is
    // refused and the old value stays.
    EXPECT_THROW(progressor.SetProgress(std::numeric_limits<float>::quiet_NaN()), Engine::ArgumentOutOfRangeError);
    EXPECT_FLOAT_EQ(progressor.GetProgress(), 0);
}

TEST_F(LoadingSceneProgressTests, ADestroyedProgressorDropsItsListeners) {
    auto& progressor = scene.CreateObject("Progressor").AddComponent<LoadingSceneProgressor>();
    // What a listener holds is let go with it.
    auto held = std::make_shared<int>(0);
    progressor.OnProgressChanged.Subscribe([held](float) { ++*held; });
    progressor.OnProgressChanged.Subscribe([held](float) { ++*held; });
    // One reference here and one in each of the two listeners.
    ASSERT_EQ(held.use_count(), 3);
    // Held on to, as a task of its own would hold it: its memory outlives its object.
    auto memory = progressor.shared_from_this();
    progressor.GetObject().Destroy();
    app.RunFrames(1);
    EXPECT_EQ(LoadingSceneProgressor::GetInstance(), nullptr);
    // The progressor's memory is still held, so its destructor has not run: the listeners were let
    // go when the object was destroyed.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(LoadingSceneProgressTests, ThePanelOnlyStoresProgressShortOfOne) {
    auto& panel = scene.CreateObject("Panel").AddComponent<LoadingSceneProgressTarget>();
    panel.SetProgress(0.999f);
    // Several times the length of the fade, so one begun by mistake would be over and visible in
    // the checks below.
    app.RunSeconds(1);
    EXPECT_FLOAT_EQ(panel.GetProgress(), 0.999f);
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup().GetAlpha(), 1);
    EXPECT_TRUE(panel.GetObject().IsActiveSelf());
    EXPECT_EQ(panel.GetObject().GetScene(), &scene);
}

TEST_F(LoadingSceneProgressTests, AtOneThePanelFadesOutAndIsDeactivatedWhenTheFadeEnds) {
    Engine::SceneObject& object = scene.CreateObject("Panel");
    // Added before the panel, which then uses this group; the tests that add none still get one
    // from the panel.
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    auto& panel = object.AddComponent<LoadingSceneProgressTarget>();
    EXPECT_EQ(&panel.GetCanvasGroup(), &group);
    EXPECT_FLOAT_EQ(panel.GetProgress(), 0);

    panel.SetProgress(1);
    EXPECT_FLOAT_EQ(panel.GetProgress(), 1);
    // The caller is not held up, and the panel leaves its scene so that a scene load does not cut the fade short.
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_NE(object.GetScene(), &scene);
    app.RunSeconds(0.2);
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_GT(group.GetAlpha(), 0);
    EXPECT_LT(group.GetAlpha(), 1);
    // 0.3 s in all. The fade is still running at 0.2 s, so it ends between the two.
    app.RunSeconds(0.1);
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(LoadingSceneProgressTests, APanelDestroyedWhileItFadesIsLeftAlone) {
    auto& panel = scene.CreateObject("Panel").AddComponent<LoadingSceneProgressTarget>();
    panel.SetProgress(1);
    // Partway through the fade. The half second after the destruction is more than the fade had
    // left, so a step that still touched the panel would have had time to log an error.
    app.RunSeconds(0.1);
    panel.GetObject().Destroy();
    app.RunSeconds(0.5);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic
