// The bus as scene data reaches it: invokers, listeners with their listed calls, and navigation-graph nodes.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/animation/Operations.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/NavigationGraph.h"
#include "engine/views/NavigationNode.h"
#include "engine/views/NavigationNodeKinds.h"
#include "framework/content/RegisterFrameworkContent.h"
#include "framework/events/GlobalEventInvoker.h"
#include "framework/events/GlobalEventListener.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/startup/BrennicSystems.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

// Counts the calls that reach it by its operation "Count".
class Counter final : public Engine::Component, public Engine::OffersOperations<Counter> {
public:
    // Ties the name "Count" in scene data to the method. A listed call finds its target by such
    // names, and one that is not offered is reported as an error.
    static void DescribeOperations(Engine::Operations<Counter>& operations) {
        operations.Add("Count", &Counter::Count);
    }
    void Count() { ++count; }
    int count = 0;
};

// A node where the graph rests.
class RestNode final : public Engine::NavigationNode {};

// One object carries the installer, the container and the services. The resources and sound
// systems are switched off, as these tests need only the event bus.
constexpr std::string_view Systems = R"(
    {"name": "Systems", "components": [
        {"type": "BrennicSystemsInstaller", "resourcesSystem": false, "soundSystem": false}, {"type": "Container", "keepAcrossLoads": true},
        {"type": "BrennicSystems"}]})";

class GlobalEventSceneTests : public ::testing::Test {
protected:
    // Runs before any scene is loaded, because the builder looks up the component and node names
    // in the scene and graph files among those registered here.
    GlobalEventSceneTests() {
        RegisterFrameworkContent(app.Get().GetStatic<Engine::ContentTypes>());
        app.Get().GetStatic<Engine::ContentTypes>().RegisterComponent<Counter>("Counter");
        Engine::NavigationNodeKinds::Get().Register<RestNode>("Rest");
        app.Get().GetScenes().SetSceneBuilder(&Engine::BuildScene);
    }

    // Brings the services up in a scene of their own, as the initialization scene does, then loads a scene of the
    // given objects beside it, as a game scene comes once the services have started.
    Engine::Scene& Load(std::string_view objects, bool withSystems = true) {
        // Without the systems there is no bus, which is the case the invoker's refusal test needs.
        if (withSystems) {
            folder.Write("scenes/Systems.json", R"({"objects": [)" + std::string(Systems) + "]}");
            (void)app.Get().GetScenes().LoadSceneAsync("Systems", Engine::LoadSceneMode::Single);
            // Loading is asynchronous, so frames must run before the services can be used by the
            // next scene.
            app.RunFrames(3);
        }
        folder.Write("scenes/Events.json", R"({"objects": [)" + std::string(objects) + "]}");
        // Additive keeps the Systems scene loaded beside this one.
        auto load = app.Get().GetScenes().LoadSceneAsync("Events", Engine::LoadSceneMode::Additive);
        app.RunFrames(3);
        // Puts the load's own error in the test output, before the scene is looked up and
        // dereferenced below.
        EXPECT_TRUE(load->IsDone()) << load->GetError();
        return *app.Get().GetScenes().FindScene("Events");
    }

    // Needs a Load with systems first: the instance is dereferenced without a check.
    [[nodiscard]] static GlobalEventsSystem& GetBus() { return BrennicSystems::GetInstance()->GetGlobalEventsSystem(); }
    // The path names a child after its parent, as in "Mine/Count". Both the object and its Counter
    // must exist.
    [[nodiscard]] static int CountOf(Engine::Scene& scene, std::string_view path) {
        return scene.FindObject(path)->GetComponent<Counter>()->count;
    }

    ::Testing::ScratchFolder folder;
    ::Testing::TestApplication app{folder.GetPath()};
};

TEST_F(GlobalEventSceneTests, AListenerRunsItsListedCallsInOrderAndAnInvokerRaisesItsEvent) {
    Engine::Scene& scene = Load(R"(
        {"name": "Mine", "components": [
            {"type": "GlobalEventListener", "globalEventType": "MineOpened", "onGlobalEventInvoke": [
                {"target": "Mine/Count", "operation": "Count"},
                {"target": "Mine/Announce", "operation": "Invoke"},
                {"target": "Mine/Count", "operation": "Count"}]}],
         "children": [
            {"name": "Count", "components": [{"type": "Counter"}]},
            {"name": "Announce", "components": [{"type": "GlobalEventInvoker", "globalEventType": "LevelLoaded"}]}]},
        {"name": "Level", "components": [
            {"type": "Counter"},
            {"type": "GlobalEventListener", "globalEventType": "LevelLoaded", "onGlobalEventInvoke": [
                {"target": "Level", "operation": "Count"}]}]})");
    // One raise runs all three listed calls. Count is called twice, giving 2, and between them
    // Announce raises LevelLoaded from inside the first event, which brings Level to 1.
    GetBus().Invoke(GlobalEventType::MineOpened);
    EXPECT_EQ(CountOf(scene, "Mine/Count"), 2);
    EXPECT_EQ(CountOf(scene, "Level"), 1);
    // Called directly, the invoker raises only its own event: Level goes from 1 to 2.
    scene.FindObject("Mine/Announce")->GetComponent<GlobalEventInvoker>()->Invoke();
    EXPECT_EQ(CountOf(scene, "Level"), 2);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(GlobalEventSceneTests, AListenerIsSubscribedExactlyWhileItIsActive) {
    Engine::Scene& scene = Load(R"(
        {"name": "Listener", "components": [
            {"type": "Counter"},
            {"type": "GlobalEventListener", "globalEventType": "OpenShop", "onGlobalEventInvoke": [
                {"target": "Listener", "operation": "Count"}]}]})");
    Engine::SceneObject& listener = *scene.FindObject("Listener");
    GetBus().Invoke(GlobalEventType::OpenShop);
    EXPECT_EQ(CountOf(scene, "Listener"), 1);

    listener.SetActive(false);
    GetBus().Invoke(GlobalEventType::OpenShop);
    EXPECT_EQ(CountOf(scene, "Listener"), 1);
    listener.SetActive(true);
    listener.GetComponent<GlobalEventListener>()->SetEnabled(false);
    // Activating, disabling and enabling must leave a single subscription. The next raise takes
    // the count from 1 to 2; a leftover one would take it further.
    listener.GetComponent<GlobalEventListener>()->SetEnabled(true);
    GetBus().Invoke(GlobalEventType::OpenShop);
    EXPECT_EQ(CountOf(scene, "Listener"), 2);

    // A type changed while subscribed: it still leaves the event it listened to.
    listener.GetComponent<GlobalEventListener>()->globalEventType = GlobalEventType::ReturnToMain;
    listener.SetActive(false);
    // Had the listener left ReturnToMain, the type its field now holds, it would still hear
    // OpenShop and the count would be 3.
    GetBus().Invoke(GlobalEventType::OpenShop);
    EXPECT_EQ(CountOf(scene, "Listener"), 2);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(GlobalEventSceneTests, ACallToAnOperationNobodyOffersIsReportedAndOneToAGoneObjectIsPassedOver) {
    Engine::Scene& scene = Load(R"(
        {"name": "Listener", "components": [
            {"type": "Counter"},
            {"type": "GlobalEventListener", "globalEventType": "OpenShop", "onGlobalEventInvoke": [
                {"target": "Gone", "operation": "Count"},
                {"target": "Listener", "operation": "Jump"},
                {"target": "Listener", "operation": "Count"}]}]},
        {"name": "Gone", "components": [{"type": "Counter"}]})");
    scene.FindObject("Gone")->Destroy();
    // Lets the destruction finish, so the listener's first call points at an object that is gone.
    app.RunFrames(1);
    // The call to Gone is skipped without an error, "Jump" logs one, and the last call still runs,
    // so neither stops the rest of the list.
    GetBus().Invoke(GlobalEventType::OpenShop);
    EXPECT_EQ(CountOf(scene, "Listener"), 1);
    // Stops the test here when the list is empty, since front() below needs an entry.
    ASSERT_EQ(app.GetLog().GetErrorCount(), 1);
    EXPECT_NE(app.GetLog().GetErrors().front().find("\"Jump\" on \"Listener\""), std::string::npos)
        << app.GetLog().GetErrors().front();
}

TEST_F(GlobalEventSceneTests, AnInvokerWithoutABusSaysWhyAndRaisesNothing) {
    Engine::Scene& scene = Load(R"(
        {"name": "Announce", "components": [{"type": "GlobalEventInvoker", "globalEventType": "LevelLoaded"}]})",
                                false);
    // The message is logged while the scene loads, before anything calls Invoke.
    EXPECT_TRUE(app.GetLog().Contains("GlobalEventInvoker on 'Announce' cannot be made"));
    // There is no count to compare: that the call returns without a bus is the check.
    scene.FindObject("Announce")->GetComponent<GlobalEventInvoker>()->Invoke();
}

TEST_F(GlobalEventSceneTests, GraphNodesRaiseTheirEventAndJumpToTheOneThatWaitsForAnEvent) {
    // Written before Load, because the graph starts with the scene. No connection leads to
    // "onShop", so only its event can bring the graph there.
    folder.Write("navigation/events.json", R"({"entry": "announce",
        "nodes": [{"id": "announce", "kind": "RaiseGlobalEvent", "event": "MainViewShow"},
                  {"id": "main", "kind": "Rest"},
                  {"id": "quiet", "kind": "RaiseGlobalEvent", "event": "None"},
                  {"id": "onShop", "kind": "WaitForGlobalEvent", "event": "OpenShop"},
                  {"id": "shop", "kind": "Rest"}],
        "connections": [{"from": "announce", "to": "main"}, {"from": "onShop", "to": "quiet"},
                        {"from": "quiet", "to": "shop"}]})");
    Engine::Scene& scene = Load(R"(
        {"name": "Shown", "components": [
            {"type": "Counter"},
            {"type": "GlobalEventListener", "globalEventType": "MainViewShow", "onGlobalEventInvoke": [
                {"target": "Shown", "operation": "Count"}]}]},
        {"name": "Navigation", "components": [{"type": "NavigationGraph", "graph": "navigation/events"}]})");
    auto& graph = *scene.FindObject("Navigation")->GetComponent<Engine::NavigationGraph>();
    ASSERT_TRUE(graph.IsRunning());
    // The entry node raises MainViewShow and passes straight on to "main", where the graph rests.
    EXPECT_EQ(graph.GetActiveNode()->GetId(), "main");
    // The listener was already subscribed when the graph raised its first event.
    EXPECT_EQ(CountOf(scene, "Shown"), 1);

    // The graph leaves "main" for "onShop" and follows the connections through "quiet" to "shop".
    // The event of "quiet" is None, so it only passes control on.
    GetBus().Invoke(GlobalEventType::OpenShop);
    EXPECT_EQ(graph.GetActiveNode()->GetId(), "shop");

    // Stopped, the graph no longer listens; started again, it listens once.
    graph.GetObject().SetActive(false);
    GetBus().Invoke(GlobalEventType::OpenShop);
    EXPECT_FALSE(graph.IsRunning());
    // Starting again begins at the entry and not at "shop", so MainViewShow is raised a second
    // time and Shown reaches 2.
    graph.GetObject().SetActive(true);
    EXPECT_EQ(graph.GetActiveNode()->GetId(), "main");
    EXPECT_EQ(CountOf(scene, "Shown"), 2);
    GetBus().Invoke(GlobalEventType::OpenShop);
    EXPECT_EQ(graph.GetActiveNode()->GetId(), "shop");
    // The graph has passed "quiet" twice by now, so a node whose event is None logs no error.
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic
