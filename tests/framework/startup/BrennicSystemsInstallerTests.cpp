#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/startup/BrennicSystems.h"
#include "framework/startup/BrennicSystemsInstaller.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

class BrennicSystemsInstallerTests : public ::testing::Test {
protected:
    // The project's systems object as the initialization scene holds it: inactive until the sequence turns it on.
    Engine::Container& MakeSystems(bool globalEventsSystem) {
        Engine::SceneObject& object = scene.CreateObject("ProjectSystems");
        object.SetActive(false);
        auto& installer = object.AddComponent<BrennicSystemsInstaller>();
        installer.globalEventsSystem = globalEventsSystem;
        // The bus alone: the services that keep values need storage, and their own tests build them.
        installer.resourcesSystem = installer.rewardsSystem = installer.soundSystem = installer.progressSystem = false;
        Engine::Container& container = object.AddComponent<Engine::Container>();
        container.SetKeepAcrossLoads(true);
        return container;
    }

    ::Testing::TestApplication app;
    Engine::Scene& scene = app.Get().GetScenes().CreateScene("Initialization");
};

TEST_F(BrennicSystemsInstallerTests, TheBusIsBuiltAtOnceInitializedAtTheStartAndReachedThroughTheHolder) {
    Engine::Container& container = MakeSystems(true);
    container.GetObject().AddComponent<BrennicSystems>();
    container.GetObject().SetActive(true);

    ASSERT_TRUE(container.IsBound<GlobalEventsSystem>());
    EXPECT_EQ(container.GetBuiltCount(), 1u);
    ASSERT_NE(BrennicSystems::GetInstance(), nullptr);
    GlobalEventsSystem& bus = BrennicSystems::GetInstance()->GetGlobalEventsSystem();
    EXPECT_EQ(&bus, &container.Resolve<GlobalEventsSystem>());
    EXPECT_FALSE(bus.IsInitialized());
    app.RunFrames(1);
    EXPECT_TRUE(bus.IsInitialized());

    int heard = 0;
    bus.Subscribe(GlobalEventType::LevelLoaded, &heard, [&] { ++heard; });
    bus.Invoke(GlobalEventType::LevelLoaded);
    EXPECT_EQ(heard, 1);
    // Disposed with its container, which empties the lists; the bus itself is freed only when the next frame begins.
    container.GetObject().Destroy();
    app.RunFrames(1);
    bus.Invoke(GlobalEventType::LevelLoaded);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(BrennicSystemsInstallerTests, WithItsSwitchOffTheBusIsNotBound) {
    Engine::Container& container = MakeSystems(false);
    container.GetObject().SetActive(true);
    app.RunFrames(1);
    EXPECT_FALSE(container.IsBound<GlobalEventsSystem>());
    EXPECT_EQ(container.TryResolve<GlobalEventsSystem>(), nullptr);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic
