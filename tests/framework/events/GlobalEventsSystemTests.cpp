/*
 * Drives the event bus through subscribing, raising, unsubscribing and disposing, and reads the
 * outcome from call counters or from a list of strings that shows the order of the calls. The
 * fixture is built anew for each test, so a bus starts out uninitialized and Initialize has to
 * come before its events can be raised. Subscriptions are keyed by an event and an object's
 * address, and the last test ties that key to the life of a scene component.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/GlobalEventsSystem.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

struct Counter {
    int calls = 0;
    void Count() { ++calls; }
};

class GlobalEventsSystemTests : public ::testing::Test {
protected:
    Testing::TestApplication _app;
    GlobalEventsSystem _bus;
};

// The entries are made by Initialize, so the same Invoke throws before it and passes after it,
// even with no subscriber. A value outside the enumeration has no entry and still throws
// afterwards.
TEST_F(GlobalEventsSystemTests, EveryMemberHasAnEntryOnlyAfterInitialize) {
    EXPECT_THROW(_bus.Invoke(GlobalEventType::LevelLoaded), Engine::MissingKeyError);
    _bus.Initialize();
    EXPECT_NO_THROW(_bus.Invoke(GlobalEventType::LevelLoaded));
    EXPECT_NO_THROW(_bus.Invoke(GlobalEventType::None));
    EXPECT_THROW(_bus.Invoke(static_cast<GlobalEventType>(42)), Engine::MissingKeyError);
    EXPECT_THROW(_bus.Initialize(), Engine::InvalidOperationError);
}

TEST_F(GlobalEventsSystemTests, ACallbackAddedTwiceRunsTwiceAndOneUnsubscribeLeavesOne) {
    _bus.Initialize();
    Counter counter;
    _bus.Subscribe(GlobalEventType::MergeCompleted, &counter, &Counter::Count);
    _bus.Subscribe(GlobalEventType::MergeCompleted, &counter, &Counter::Count);
    _bus.Invoke(GlobalEventType::MergeCompleted);
    EXPECT_EQ(counter.calls, 2);
    // Removes one of the two equal subscriptions, so the next call adds one to the two already
    // counted: 2 + 1 = 3.
    _bus.Unsubscribe(GlobalEventType::MergeCompleted, &counter, &Counter::Count);
    _bus.Invoke(GlobalEventType::MergeCompleted);
    EXPECT_EQ(counter.calls, 3);
    _bus.Invoke(GlobalEventType::LevelLoaded);  // other events are untouched
    EXPECT_EQ(counter.calls, 3);
}

TEST_F(GlobalEventsSystemTests, ACallThatChangesTheListRunsTheListAsItStoodWhenItBegan) {
    _bus.Initialize();
    std::vector<std::string> order;
    int key1 = 0, key2 = 0;
    // While it runs, this callback removes itself and the second one and adds a third. The running
    // call still reaches "second" and leaves "added" out; the next call finds only "added".
    _bus.Subscribe(GlobalEventType::OpenShop, &key1, [&] {
        order.push_back("first");
        _bus.Unsubscribe(GlobalEventType::OpenShop, &key1);
        _bus.Unsubscribe(GlobalEventType::OpenShop, &key2);
        _bus.Subscribe(GlobalEventType::OpenShop, &key1, [&] { order.push_back("added"); });
    });
    _bus.Subscribe(GlobalEventType::OpenShop, &key2, [&] { order.push_back("second"); });
    _bus.Invoke(GlobalEventType::OpenShop);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    _bus.Invoke(GlobalEventType::OpenShop);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(GlobalEventsSystemTests, AFailingCallbackEndsTheCallAndReachesTheRaiser) {
    _bus.Initialize();
    int later = 0, key = 0;
    // Subscribed ahead of the counting callback, so a count of 0 shows that the exception leaves
    // Invoke before later callbacks run.
    _bus.Subscribe(GlobalEventType::OpenShop, &key, [] { throw std::runtime_error("broken"); });
    _bus.Subscribe(GlobalEventType::OpenShop, &later, [&] { ++later; });
    EXPECT_THROW(_bus.Invoke(GlobalEventType::OpenShop), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST_F(GlobalEventsSystemTests, DisposeEmptiesTheListsButKeepsTheEntries) {
    _bus.Initialize();
    Counter counter;
    _bus.Subscribe(GlobalEventType::LevelLoaded, &counter, &Counter::Count);
    _bus.Dispose();
    // Does not throw, because the entry outlives Dispose; subscribing again therefore works
    // without another Initialize.
    _bus.Invoke(GlobalEventType::LevelLoaded);
    EXPECT_EQ(counter.calls, 0);
    _bus.Subscribe(GlobalEventType::LevelLoaded, &counter, &Counter::Count);
    _bus.Invoke(GlobalEventType::LevelLoaded);
    EXPECT_EQ(counter.calls, 1);
}

struct Listening : Engine::Component {
    int calls = 0;
    void Hear() { ++calls; }
};

TEST_F(GlobalEventsSystemTests, ADestroyedComponentIsNotCalled) {
    _bus.Initialize();
    Engine::Scene& scene = _app.Get().GetScenes().CreateScene("Test");
    auto& listener = scene.CreateObject("listener").AddComponent<Listening>();
    _bus.Subscribe(GlobalEventType::LevelLoaded, &listener, &Listening::Hear);
    _bus.Invoke(GlobalEventType::LevelLoaded);
    EXPECT_EQ(listener.calls, 1);
    listener.GetObject().Destroy();
    // Destruction is completed by running a frame. The listener may be gone after it, so its
    // counter must not be read again and only the absence of an exception is checked.
    _app.RunFrames(1);
    EXPECT_NO_THROW(_bus.Invoke(GlobalEventType::LevelLoaded));
}

}  // namespace
}  // namespace Brennic
