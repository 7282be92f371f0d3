/*
 * Runs coroutine tasks on a test application and advances its frames by hand to check when they
 * start, resume, fail, are cancelled or are destroyed. The small coroutines at the top are the
 * material: they wait in some way and then leave a mark in a shared trace or through a pointer. A
 * task runs inside the call that creates it up to its first wait, and after that only when the
 * application runs frames. Many tests drop the returned task on purpose, because the work must go
 * on without it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"
#include "support/fixtures/TestApplication.h"

using namespace Engine;

namespace {

// Shared by all tests in the file, so SetUp clears it; its order shows the order in which tasks
// resumed.
std::vector<std::string> trace;

// The name is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
Task<> WaitFramesThenNote(std::string name, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace.push_back(name);
}

Task<int> Answer() {
    co_await NextFrame();
    co_return 42;
}

Task<> AddAnswer(int* total) {
    *total += co_await Answer();
}

Task<> Fail() {
    co_await NextFrame();
    throw InvalidOperationError("broken on purpose");
}

Task<> AwaitFailure(bool* caught) {
    try {
        co_await Fail();
    } catch (const InvalidOperationError&) {
        *caught = true;
    }
}

Task<> WaitThenNote(CancellationToken token, bool* reached, bool* cancelled) {
    try {
        // Ten seconds is far longer than the few frames the test runs, so only cancellation can
        // end this wait.
        co_await Delay(10.0, token);
        *reached = true;
    } catch (const OperationCanceledError&) {
        *cancelled = true;
    }
}

Task<> DelayThenNote(double seconds, TimeKind kind, std::string name) {
    co_await Delay(seconds, kind);
    trace.push_back(name);
}

class TaskTests : public testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    Testing::TestApplication app;
};

}  // namespace

TEST_F(TaskTests, StartsAtOnceAndResumesFirstInFirstOut) {
    auto a = WaitFramesThenNote("a", 1);
    auto b = WaitFramesThenNote("b", 1);
    auto c = WaitFramesThenNote("c", 2);
    EXPECT_TRUE(trace.empty());
    // "a" and "b" each need one frame and resume in the order they were started; "c" needs a
    // second one.
    app.RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    app.RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(c.IsDone());
}

TEST_F(TaskTests, GoesOnWhenItsValueIsDropped) {
    (void)WaitFramesThenNote("dropped", 3);
    app.RunFrames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"dropped"});
    EXPECT_EQ(app.Get().GetTasks().GetLiveCount(), 0u);
}

TEST_F(TaskTests, AwaitingGivesTheResultOrTheException) {
    int total = 0;
    (void)AddAnswer(&total);
    bool caught = false;
    (void)AwaitFailure(&caught);
    app.RunFrames(2);
    EXPECT_EQ(total, 42);
    EXPECT_TRUE(caught);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << "an awaited exception is the awaiter's to handle";
}

TEST_F(TaskTests, AnExceptionNobodyAwaitsIsLoggedOnce) {
    (void)Fail();
    // More frames than the failure needs, so an error reported again on a later frame would raise
    // the count above one.
    app.RunFrames(3);
    ASSERT_EQ(app.GetLog().GetErrorCount(), 1);
    EXPECT_NE(app.GetLog().GetErrors()[0].find("broken on purpose"), std::string::npos);
}

TEST_F(TaskTests, DelaysFollowTheirOwnTime) {
    app.Get().GetTime().SetTimeScale(0);
    (void)DelayThenNote(0.5, TimeKind::Game, "game");
    (void)DelayThenNote(0.5, TimeKind::Unscaled, "unscaled");
    (void)DelayThenNote(0.5, TimeKind::Real, "real");
    // One second is past every 0.5 delay, yet the game one has not moved. After the scale returns
    // to 1, 0.6 seconds are enough to finish it.
    app.RunSeconds(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"unscaled", "real"})) << "game time stands still at scale 0";
    app.Get().GetTime().SetTimeScale(1);
    app.RunSeconds(0.6);
    EXPECT_EQ(trace.back(), "game");
}

TEST_F(TaskTests, AZeroDelayStillWaitsForTheNextFrame) {
    (void)DelayThenNote(0, TimeKind::Game, "zero");
    EXPECT_TRUE(trace.empty());
    app.RunFrames(1);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TaskTests, WaitUntilTestsAtOnceThenEveryFrame) {
    int tests = 0;
    bool open = true;
    // The pointers are parameters, not captures. Parameters are copied into the coroutine's frame,
    // while captures would belong to the temporary lambda, which is gone after this statement.
    // That matters for the second task below, which is still waiting by then.
    auto passesAtOnce = [](int* tests, bool* open) -> Task<> {
        co_await WaitUntil([tests, open] {
            ++*tests;
            return *open;
        });
    }(&tests, &open);
    // Done before any frame has run, after exactly one call of the condition.
    EXPECT_TRUE(passesAtOnce.IsDone());
    EXPECT_EQ(tests, 1);

    open = false;
    auto waits = [](bool* open) -> Task<> { co_await WaitUntil([open] { return *open; }); }(&open);
    app.RunFrames(3);
    EXPECT_FALSE(waits.IsDone());
    open = true;
    app.RunFrames(1);
    EXPECT_TRUE(waits.IsDone());
}

TEST_F(TaskTests, CancellationEndsTheWaitQuietly) {
    CancellationSource source;
    bool reached = false, cancelled = false;
    (void)WaitThenNote(source.GetToken(), &reached, &cancelled);
    app.RunFrames(2);
    // The wait ends with an exception inside the task, which catches it, so nothing reaches the
    // error log.
    source.Cancel();
    app.RunFrames(1);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(reached);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(TaskTests, QuitDestroysSuspendedTasksAndTheApplicationStartsAgain) {
    auto outer = [](int* steps) -> Task<> {
        ++*steps;
        co_await WaitFramesThenNote("never", 1000);
        ++*steps;
    };
    int steps = 0;
    auto task = outer(&steps);
    (void)WaitFramesThenNote("forever", 1000);
    app.RunFrames(2);
    // Three tasks: outer, the "never" task it awaits, and "forever".
    EXPECT_EQ(app.Get().GetTasks().GetLiveCount(), 3u);
    app.Restart();
    // Still 1, so outer was destroyed at its wait and not resumed. The task value outlives the
    // restart and can still be asked whether it finished.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(task.IsDone());
    (void)WaitFramesThenNote("again", 1);
    app.RunFrames(1);
    EXPECT_EQ(trace, std::vector<std::string>{"again"});
}
