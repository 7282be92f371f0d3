// The start as the game runs it, from the real scene files: loading screen, services, first game scene.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/views/ProgressBar.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/progress/ProgressSystem.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/sound/SoundSystem.h"
#include "framework/startup/BrennicSystems.h"
#include "framework/startup/GameStartPoint.h"
#include "framework/startup/LoadingSceneProgressTarget.h"
#include "framework/startup/PlayModeController.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/overlay/ImageOverlap.h"

namespace Brennic {
namespace {

using Testing::StartupTest;

class StartupSequenceTests : public StartupTest {
protected:
    // Gives the first panel found, or null when there is none, so a caller has to check before
    // using it.
    [[nodiscard]] LoadingSceneProgressTarget* FindPanel() {
        std::vector<LoadingSceneProgressTarget*> panels;
        GetScenes().FindComponents(panels, true);
        return panels.empty() ? nullptr : panels.front();
    }
};

// Follows one start from the loading scene to the faded panel, reading times from the
// application's clock. The waits stand in the order of the sequence, since each one runs the
// frames that the next checks rely on.
TEST_F(StartupSequenceTests, TheStartShowsTheLoadThenFadesThePanelOverTheFirstScene) {
    Open("Loading");
    ASSERT_TRUE(RunUntil([&] { return GetScenes().FindScene("Initialization") != nullptr; }));
    // Read right after the wait, so it is the time of the first frame in which the scene was
    // found; the bounds below put that between 0.25 and 0.35 s.
    double initializationAsked = Now();
    EXPECT_GE(initializationAsked, 0.25);
    EXPECT_LT(initializationAsked, 0.35);
    LoadingSceneProgressTarget* panel = FindPanel();
    ASSERT_NE(panel, nullptr);
    // Held as Refs because the panel's own scene is gone when they are read again; testing the Ref
    // then tells whether the panel is still there.
    Engine::Ref<LoadingSceneProgressTarget> panelRef(panel);
    Engine::Ref<Engine::SceneObject> panelObject(panel->GetObject());
    // A plain reference, good only while the panel lives, so the Refs are asserted before each
    // later read of it.
    Engine::CanvasGroup& group = panel->GetCanvasGroup();

    ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == "Game"; }));
    double gameActivated = Now();
    EXPECT_EQ(GetScenes().FindScene("Loading"), nullptr);
    EXPECT_EQ(GetScenes().FindScene("Initialization"), nullptr);

    // The bar read 0 while the load ran, then the ready load's 0.9 and at once 1; the scene came 0.1 s after the 1.
    ASSERT_GE(published.size(), 3u);
    EXPECT_FLOAT_EQ(published.back().progress, 1);
    EXPECT_FLOAT_EQ(published[published.size() - 2].progress, 0.9f);
    // Equal times mean that both values were published within the same frame.
    EXPECT_EQ(published[published.size() - 2].time, published.back().time);
    // Written as i + 2 < size so that nothing is subtracted from an unsigned size; it leaves out
    // the last two entries. With 10 entries it checks 0 to 7, and 8 and 9 are the 0.9 and the 1.
    for (size_t i = 0; i + 2 < published.size(); ++i) EXPECT_FLOAT_EQ(published[i].progress, 0) << i;
    // The 1e-9 absorbs rounding in the difference of two doubles; the upper bound allows three
    // frames for the change of scene.
    EXPECT_GE(gameActivated - published.back().time, 0.1 - 1e-9);
    EXPECT_LT(gameActivated - published.back().time, 0.1 + 3 * ::Testing::TestApplication::FrameStep);

    // The panel outlives its scene while it fades over the game, then goes dark.
    ASSERT_TRUE(panelRef);
    EXPECT_FLOAT_EQ(panelRef->GetProgress(), 1);
    EXPECT_TRUE(panelObject->IsActiveInHierarchy());
    EXPECT_GT(group.GetAlpha(), 0);
    EXPECT_FLOAT_EQ(panelObject->FindChild("Bar")->GetComponent<Engine::ProgressBar>()->GetProgress(), 1);
    // Long enough for the whole fade: after it the panel's object must be switched off and its
    // alpha at 0.
    RunFor(0.25);
    ASSERT_TRUE(panelObject);
    EXPECT_FALSE(panelObject->IsActiveSelf());
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0);

    // The services came up in the kept container, which serves the game scene's container as its parent.
    ASSERT_NE(BrennicSystems::GetInstance(), nullptr);
    EXPECT_TRUE(BrennicSystems::GetInstance()->GetGlobalEventsSystem().IsInitialized());
    Engine::Container* gameContainer =
        GetScenes().FindScene("Game")->FindObject("GameSystems")->GetComponent<Engine::Container>();
    ASSERT_NE(gameContainer, nullptr);
    EXPECT_EQ(gameContainer->GetParent(), GetScenes().GetRootInjector());
    // Comparing addresses shows that the game's container hands out the very instance of the kept
    // services, not a second one of its own.
    EXPECT_EQ(&gameContainer->Resolve<GlobalEventsSystem>(), &BrennicSystems::GetInstance()->GetGlobalEventsSystem());
    // Every framework service is there, and the persistent values of the progress have registered.
    BrennicSystems& systems = *BrennicSystems::GetInstance();
    // Each test has a new data folder, so no stored progress is found and the level is 0.
    EXPECT_EQ(systems.GetProgressSystem().GetCurrentProgressLevel(), 0);
    EXPECT_EQ(systems.GetResourcesSystem().GetPrefsResourceType(ResourceType::ProgressLevel), PrefsResourceType::Int);
    EXPECT_TRUE(systems.GetSoundSystem().GetSoundOn());
    (void)systems.GetRewardsSystem();
    EXPECT_NE(gameContainer->TryResolve<Utilities::AssetLoader>(), nullptr);
    // The input overlay lies under the tutorial's canvas.
    Engine::SceneObject& overlay = gameContainer->Resolve<Utilities::ImageOverlap>().CreateImageOverlap();
    EXPECT_EQ(overlay.GetParent()->GetName(), "TutorialCanvas");

    EXPECT_TRUE(GameStartPoint::IsInitialized());
    EXPECT_FALSE(PlayModeController::IsForwardingToInitialization());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << app.GetLog().GetErrors().front();
}

// Adds a second start point to the running game and checks that the active scene stays the same
// object, not merely one of the same name.
TEST_F(StartupSequenceTests, ALaterStartPointChangesNothingAndLoadsNothing) {
    Open("Loading");
    ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == "Game"; }));
    Engine::Scene* game = GetScenes().GetActiveScene();
    Engine::SceneObject& second = game->CreateObject("Second start");
    second.AddComponent<GameStartPoint>();
    // A full second of frames, so that a load begun by mistake has time to show.
    RunFor(1);
    EXPECT_EQ(GetScenes().GetActiveScene(), game);
    // No operation was stored, so this start point never asked for a scene.
    EXPECT_EQ(second.GetComponent<GameStartPoint>()->GetLoadingSceneOperation(), nullptr);
    EXPECT_TRUE(GameStartPoint::IsInitialized());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(StartupSequenceTests, WithoutAutoStartNothingLoadsAndTheBarKeepsReadingZero) {
    // Replaces the settings in this test's scratch copy of the content, and does so before the
    // scene is opened, so that the start reads autoStartLoading as false.
    folder.Write("Settings/ScenesSettings.json", R"({
        "LoadingScene": {"sceneName": "Loading"}, "InitializationScene": {"sceneName": "Initialization"},
        "FirstScene": {"sceneName": "Game"}, "autoStartLoading": false})");
    Open("Loading");
    ASSERT_TRUE(RunUntil([&] { return GetScenes().FindScene("Initialization") != nullptr; }));
    RunFor(0.1);
    // Taken after the initialization scene has come up, so that the difference below counts only
    // what the next second publishes.
    size_t before = published.size();
    RunFor(1);
    EXPECT_EQ(GetScenes().FindScene("Game"), nullptr);
    // The initialization scene is loaded beside the loading scene and does not become the active
    // one.
    EXPECT_EQ(GetActiveSceneName(), "Loading");
    // One 0 a frame, and the panel stays up.
    EXPECT_GE(published.size() - before, 59u);
    for (const Published& entry : published) EXPECT_FLOAT_EQ(entry.progress, 0);
    ASSERT_NE(FindPanel(), nullptr);
    EXPECT_TRUE(FindPanel()->GetObject().IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(FindPanel()->GetCanvasGroup().GetAlpha(), 1);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

// Opens the initialization scene directly, so no progress is published, yet the game scene must
// still become active.
TEST_F(StartupSequenceTests, WithoutALoadingScreenTheSequenceStillReachesTheFirstScene) {
    Open("Initialization");
    ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == "Game"; }));
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

// A game scene opened first, as a developer opens the scene being worked on.
struct Forwarding {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Written into the scene as GetBackHere; when true, the scene's name is remembered and the
    // start ends there instead of in the first scene.
    bool getBackHere;
    const char* landsIn;
    bool progressShown;  // the held load of the first scene publishes its 1; a remembered scene is loaded unheld

    // GoogleTest finds this by argument lookup and prints the name in its messages in place of the
    // raw bytes of the struct.
    friend void PrintTo(const Forwarding& forwarding, std::ostream* out) { *out << forwarding.name; }
};

class ForwardingTests : public StartupTest, public ::testing::WithParamInterface<Forwarding> {};

TEST_P(ForwardingTests, AGameSceneOpenedFirstSendsTheGameThroughTheStart) {
    // Adds a scene that the game's content does not have. The Marker is a plain object, there to
    // show whether the scene's objects are switched off or in play.
    folder.Write("scenes/Arena.json", std::string(R"({"objects": [
        {"name": "PlayModeController", "components": [{"type": "PlayModeController", "GetBackHere": )") +
                                          (GetParam().getBackHere ? "true" : "false") + R"(}]},
        {"name": "Marker"}]})");
    Open("Arena");
    ASSERT_TRUE(RunUntil([&] { return GetScenes().FindScene("Arena") && GetActiveSceneName() == "Arena"; }));
    Engine::Scene* opened = GetScenes().GetActiveScene();
    // Checked as soon as the scene is active, because the frames that follow replace it with the
    // loading scene.
    EXPECT_FALSE(opened->FindObject("Marker")->IsActiveSelf());
    EXPECT_FALSE(opened->FindObject("PlayModeController")->IsActiveSelf());
    EXPECT_TRUE(PlayModeController::IsForwardingToInitialization());
    EXPECT_EQ(PlayModeController::GetBackToSceneName(), GetParam().getBackHere ? "Arena" : "");

    // This wait must come before the one for landsIn: with getBackHere the target is Arena, which
    // is still active here, and the later wait would end at once without any start having run.
    ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == "Loading"; }));
    ASSERT_TRUE(RunUntil([&] { return GetScenes().FindScene("Initialization") != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == GetParam().landsIn; }));
    // Both the flag and the remembered name are cleared on arrival, so a later scene is not
    // forwarded again.
    EXPECT_FALSE(PlayModeController::IsForwardingToInitialization());
    EXPECT_EQ(PlayModeController::GetBackToSceneName(), "");
    EXPECT_TRUE(GameStartPoint::IsInitialized());
    // Compares two truths, so the case that expects no progress also fails if a 1 is published;
    // the empty check guards back().
    EXPECT_EQ(!published.empty() && published.back().progress == 1, GetParam().progressShown);
    if (GetParam().getBackHere) {
        // Loaded again, the scene plays: the start has run.
        EXPECT_TRUE(GetScenes().GetActiveScene()->FindObject("Marker")->IsActiveSelf());
    }
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << app.GetLog().GetErrors().front();
}

// Runs the test once for each way the start can end, in the first game scene or back in the opened
// one, and names each run after its entry.
INSTANTIATE_TEST_SUITE_P(StartupSequenceTests, ForwardingTests,
                         ::testing::Values(Forwarding{"BackToTheFirstScene", false, "Game", true},
                                           Forwarding{"BackHere", true, "Arena", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Brennic
