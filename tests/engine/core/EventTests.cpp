/*
 * Checks how events call, drop and forget their handlers, and when a reference to an engine object
 * goes dead. Handlers write into a vector or counter, so an expected list shows both who ran and
 * in what order. Subscribers come as components in the fixture's scene, as plain objects and as
 * lambdas. Destroying a scene object completes at the end of a frame, so those tests run one
 * before looking.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "support/fixtures/TestApplication.h"

using namespace Engine;

namespace {

struct Listener : Component {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.push_back(value * 2); }
};

struct Plain {
    int calls = 0;
    void Hear(int) { ++calls; }
};

class EventTests : public testing::Test {
protected:
    Listener& MakeListener() { return scene.CreateObject("listener").AddComponent<Listener>(); }
    // Must stay above `scene`, whose initializer calls into it.
    Testing::TestApplication app;
    Scene& scene = app.Get().GetScenes().CreateScene("Test");
};

}  // namespace

TEST_F(EventTests, CallsHandlersInOrderAndRemovesByTargetAndMethod) {
    Event<int> event;
    Listener& listener = MakeListener();
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::HearTwice);
    event.Invoke(1);
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Invoke(5);
    // Invoke(1) adds 1 and 1 * 2; with Hear gone, Invoke(5) adds 5 * 2 alone.
    EXPECT_EQ(listener.heard, (std::vector<int>{1, 2, 10}));
}

TEST_F(EventTests, CallsASnapshotOfItsHandlers) {
    Event<> event;
    std::vector<std::string> calls;
    // Captured by reference, because the first handler is made before the second one has an id.
    int second = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);
        event.Subscribe([&] { calls.push_back("added"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"first"}) << "a removed handler is not called; an added one waits";
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventTests, NeverCallsADestroyedSubscriber) {
    Event<int> event;
    Listener& listener = MakeListener();
    Ref<Listener> ref(listener);
    event.Subscribe(&listener, &Listener::Hear);
    // The event cannot see what a lambda captures, so the second argument names the object whose
    // end silences it.
    event.Subscribe([&listener](int value) { listener.Hear(value); }, &listener);
    listener.GetObject().Destroy();
    app.RunFrames(1);
    ASSERT_FALSE(ref);
    event.Invoke(3);  // under ASan a call would read freed memory
    EXPECT_EQ(event.GetCount(), 0);
}

TEST_F(EventTests, AHandlerMayRemoveItselfWhileItRuns) {
    Event<> event;
    int calls = 0;
    int id = 0;
    std::string captured = "kept alive while running";
    // `captured` is copied into the handler itself, so reading it after Unsubscribe fails if
    // removal frees a running handler.
    id = event.Subscribe([&, captured] {
        event.Unsubscribe(id);
        ++calls;
        EXPECT_EQ(captured, "kept alive while running");
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST_F(EventTests, ClearRemovesEveryHandlerAlsoFromInsideACall) {
    Event<> event;
    int calls = 0;
    for (int i = 0; i < 3; ++i) event.Subscribe([&] { ++calls; });
    event.Clear();
    event.Invoke();
    EXPECT_EQ(calls, 0);

    event.Subscribe([&] {
        ++calls;
        event.Clear();
    });
    event.Subscribe([&] { calls += 10; });
    event.Invoke();
    event.Invoke();
    // The first handler adds 1 and clears; 11 would mean the second still ran from the snapshot.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.GetCount(), 0);
}

TEST_F(EventTests, PlainObjectsAreNotTracked) {
    Event<int> event;
    Plain plain;
    event.Subscribe(&plain, &Plain::Hear);
    event.Invoke(1);
    // Nothing reports a plain object's end, so its removal is made by hand.
    event.Unsubscribe(&plain, &Plain::Hear);
    event.Invoke(1);
    EXPECT_EQ(plain.calls, 1);
}

TEST(RefTests, TestsFalseAndThrowsOnceItsTargetIsDestroyed) {
    Testing::TestApplication app;
    Scene& scene = app.Get().GetScenes().CreateScene("Test");
    SceneObject& object = scene.CreateObject("target");
    Ref<SceneObject> ref(object);
    Ref<SceneObject> empty;
    EXPECT_TRUE(ref);
    EXPECT_FALSE(empty);
    EXPECT_THROW((void)empty.Get(), DeadReferenceError);
    object.Destroy();
    EXPECT_TRUE(ref) << "destruction takes effect at the end of the frame";
    app.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->GetName(), DeadReferenceError);
    EXPECT_EQ(ref.TryGet(), nullptr);
}
