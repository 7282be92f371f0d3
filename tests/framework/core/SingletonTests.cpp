/*
 * Checks two kinds of one-per-type component. Placed exists once a scene object carries it, and a
 * later copy gives way to the first; Made creates its own object when it is first asked for.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/AutoSingleton.h"
#include "framework/core/Singleton.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

struct Placed : Singleton<Placed> {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

struct Made : AutoSingleton<Made> {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

TEST(SingletonTests, TheFirstCopyWinsAndALaterOneWarnsAndLeaves) {
    Testing::TestApplication app;
    Engine::Scene& scene = app.Get().GetScenes().CreateScene("Test");
    // Asking for a Placed does not make one, unlike Made.
    EXPECT_EQ(Placed::GetInstance(), nullptr);
    auto& first = scene.CreateObject("first").AddComponent<Placed>();
    auto& secondObject = scene.CreateObject("second");
    secondObject.AddComponent<Placed>();
    EXPECT_EQ(Placed::GetInstance(), &first);
    EXPECT_TRUE(
        app.GetLog().Contains("[Singleton] Instance Brennic::(anonymous namespace)::Placed already exists. "
                              "Destroying second..."));
    // The later copy's whole object is switched off at once, before a frame has run.
    EXPECT_FALSE(secondObject.IsActiveSelf());
    first.GetObject().Destroy();
    // Destruction is complete after a frame, and the second copy does not take the first one's
    // place.
    app.RunFrames(1);
    EXPECT_FALSE(Placed::Exists());
}

TEST(SingletonTests, AnAutoSingletonMakesOneObjectNamedByItsTypeAndInitializesIt) {
    Testing::TestApplication app;
    app.Get().GetScenes().CreateScene("Test");
    Made& made = Made::GetInstance();
    EXPECT_EQ(&Made::GetInstance(), &made);
    // Two GetInstance calls have run by now, and Initialize still only once.
    EXPECT_EQ(made.initialized, 1);
    EXPECT_EQ(made.GetObject().GetName(), "Brennic::(anonymous namespace)::Made");
}

}  // namespace
}  // namespace Brennic
