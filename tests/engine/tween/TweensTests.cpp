/*
 * Runs value, transform and fade tweens against a hand-driven clock and checks what their setters
 * receive, when they complete and when they fall silent. A tween made through the static calls
 * lands in the fixture's `tweens`, and its setter first runs when a later step reaches it, so each
 * test sets up its tweens, steps time, then reads recorded values and handles. Scene tests also
 * need a current TaskScheduler while their scenes live. The last test leaves the fixture and lets
 * an application step and clear its own tweens.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestClock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "support/fixtures/TestApplication.h"

using namespace Engine;

namespace {

// An engine object that a test can destroy, as the engine would, or free outright.
struct TestOwner : Object {
    // Marks the object without freeing it: the memory lasts until the last shared_ptr lets go, so
    // a test can tell a destroyed owner from a freed one.
    void Destroy() { MarkDestroyed(); }
    float value = 0;
};

// The handle is taken by value, so the coroutine keeps its own copy across the wait. `done` is a
// bare pointer, and the flag behind it must outlive the coroutine.
Task<> MarkWhenDone(TweenHandle tween, bool* done) {
    co_await tween.AwaitCompletion();
    *done = true;
}

}  // namespace

class TweensTests : public TweenTestClock {
protected:
    // A linear value tween from 0 to 10 over a second that records what it is set to and its completions.
    TweenHandle Track(float duration = 1) {
        // The callbacks write into the fixture through `this`, so tweens made by Track share one
        // record. A test that plays several in turn has to clear it between them.
        return Tweens::Value(0.0f, 10.0f, duration, [this](float value) { values.push_back(value); })
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completions; });
    }

    // One entry for each call of the setter, in order, so its size also tells how often a tween
    // was stepped while it played.
    std::vector<float> values;
    int completions = 0;
};

TEST_F(TweensTests, AValueRunsFromItsStartToItsEndAlongItsCurve) {
    struct Case {
        Ease ease;
        float middle;  // at half time
    };
    // Half time is 0.5 of the curve: OutCubic gives 1 - 0.5^3 = 0.875, so 8.75, and InQuad gives
    // 0.5^2 = 0.25, so 2.5.
    for (Case test : {Case{Ease::Linear, 5}, Case{Ease::OutCubic, 8.75f}, Case{Ease::InQuad, 2.5f}}) {
        values.clear();
        completions = 0;
        // This later SetEase replaces the linear curve that Track has set.
        TweenHandle tween = Track().SetEase(test.ease);
        // Without this frame of no length the first recorded value would be the one at 0.25
        // seconds, not the start.
        Begin();
        RunFor(0.5);
        RunFor(0.5);
        // Runs past the end: the two extra steps must add neither a value nor a completion.
        RunFor(0.5);
        // The values at 0, 0.25, 0.5, 0.75 and 1 second, so index 2 is half time.
        ASSERT_EQ(values.size(), 5u);
        EXPECT_EQ(values.front(), 0);
        EXPECT_NEAR(values[2], test.middle, 1e-5f);
        EXPECT_EQ(values.back(), 10);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(tween.IsComplete());
        EXPECT_FALSE(tween.IsPlaying());
    }
    EXPECT_EQ(tweens.GetPlayingCount(), 0u);
}

TEST_F(TweensTests, ADelayHoldsTheValueUntouchedThenShiftsTheWholeRun) {
    TweenHandle tween = Track().SetDelay(0.5f);
    RunFor(0.25);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(tween.IsPlaying());
    RunFor(0.5);
    // The delay ends exactly at 0.5 seconds, which shows the start; the step to 0.75 is a quarter
    // into the run.
    EXPECT_EQ(values, (std::vector<float>{0, 2.5f}));
    RunFor(0.75);
    EXPECT_EQ(values.back(), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTests, LoopsRestartOrComeBackAndCompleteOnceAfterTheLast) {
    struct Case {
        int loops;
        LoopMode mode;
        float at1_25;  // a quarter into the second loop
        float atEnd;   // after two seconds
        bool playing;  // after two seconds
    };
    // Two seconds is a loop boundary. With loops left, a restart already shows the next loop's
    // start, 0, not the 10 of the loop just ended; the last loop keeps its own end, which is 10
    // for a restart and 0 for a second yoyo loop running backwards.
    const Case cases[] = {
        {2, LoopMode::Restart, 2.5f, 10, false},
        {2, LoopMode::Yoyo, 7.5f, 0, false},
        {3, LoopMode::Yoyo, 7.5f, 0, true},
        {-1, LoopMode::Restart, 2.5f, 0, true},
    };
    for (const Case& test : cases) {
        values.clear();
        completions = 0;
        TweenHandle tween = Track().SetLoops(test.loops, test.mode);
        RunFor(1.25);
        EXPECT_EQ(values.back(), test.at1_25) << test.loops;
        RunFor(0.75);
        EXPECT_EQ(values.back(), test.atEnd) << test.loops;
        EXPECT_EQ(tween.IsPlaying(), test.playing) << test.loops;
        EXPECT_EQ(completions, test.playing ? 0 : 1) << test.loops;
        // The cases that still play would otherwise go on pushing into `values` during the next
        // case.
        tween.Kill();
    }
}

TEST_F(TweensTests, EndlessYoyoKeepsGoingBackAndForth) {
    Track().SetLoops(-1, LoopMode::Yoyo);
    RunFor(10.25);
    // Ten whole loops have passed and the eleventh runs forwards: a quarter of the way is 2.5. A
    // second later the twelfth runs backwards, giving 7.5.
    EXPECT_EQ(values.back(), 2.5f);
    RunFor(1);
    EXPECT_EQ(values.back(), 7.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTests, GameTimeStandsStillAtScaleZeroWhileUnscaledAndRealTimeGoOn) {
    // Running from 0 to 4 in 4 seconds, each linear value equals the seconds its own clock has
    // counted.
    float game = 0, unscaled = 0, real = 0;
    Tweens::Value(0.0f, 4.0f, 4, [&](float value) { game = value; }).SetEase(Ease::Linear);
    Tweens::Value(0.0f, 4.0f, 4, [&](float value) { unscaled = value; })
        .SetEase(Ease::Linear)
        .SetTimeKind(TimeKind::Unscaled);
    Tweens::Value(0.0f, 4.0f, 4, [&](float value) { real = value; }).SetEase(Ease::Linear).SetTimeKind(TimeKind::Real);
    time.SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(real, 1);
    // A long frame is capped for the frames' time, not for real time.
    Step(2);
    EXPECT_EQ(unscaled, 1.25f);
    EXPECT_EQ(real, 3);
    time.SetTimeScale(2);
    Step(0.25);
    // A step of 0.25 at scale 2 is half a second of game time, and none of the time spent at scale
    // zero is made up.
    EXPECT_EQ(game, 0.5f);
}

TEST_F(TweensTests, KillStopsWhereItIsOrJumpsToTheEndAndCompletes) {
    for (bool complete : {false, true}) {
        values.clear();
        completions = 0;
        // Three yoyo loops end going forwards, so the end of the whole run is 10. An even number
        // would end at 0.
        TweenHandle tween = Track().SetLoops(3, LoopMode::Yoyo);
        RunFor(0.5);
        tween.Kill(complete);
        RunFor(1);
        // Killed at half of the first loop, the value stays at 5; completing skips the loops that
        // are left and sets 10.
        EXPECT_EQ(values.back(), complete ? 10 : 5);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(tween.IsComplete(), complete);
        EXPECT_FALSE(tween.IsPlaying());
        // The handle has already ended, so a second kill neither completes a tween that was merely
        // stopped nor completes a finished one twice.
        tween.Kill(true);
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST_F(TweensTests, AValueTweenStopsOnceItsOwnerIsDestroyedOrFreed) {
    for (bool freed : {false, true}) {
        // Held by a shared_ptr because Value refuses an owner that is not, as the local one in
        // SettingUpRefusesWhatCannotPlay shows.
        std::shared_ptr<TestOwner> owner(new TestOwner);
        // A raw pointer, so that the setter does not keep the owner alive itself and resetting
        // `owner` really frees it.
        TestOwner* target = owner.get();
        int calls = 0;
        TweenHandle tween = Tweens::Value(
                                0.0f, 1.0f, 1,
                                [target, &calls](float value) {
                                    ++calls;
                                    target->value = value;  // a use after free, were it called once the owner is gone
                                },
                                owner.get())
                                .OnComplete([&calls] { calls += 100; });
        RunFor(0.5);
        // Setter calls count one and a completion counts 100, so a single comparison with this
        // number rules out both.
        int before = calls;
        owner->Destroy();
        if (freed) owner.reset();
        RunFor(1);
        EXPECT_EQ(calls, before);
        EXPECT_FALSE(tween.IsPlaying());
        EXPECT_FALSE(tween.IsComplete());
        tween.Kill(true);
        EXPECT_EQ(calls, before);
    }
}

TEST_F(TweensTests, AMoveOutlivesItsSceneObjectWithoutTouchingIt) {
    TaskScheduler tasks(time);
    TaskScheduler::SetCurrent(&tasks);
    {
        // The inner block ends the scenes while the scheduler is still the current one.
        SceneManager scenes;
        SceneObject& object = scenes.CreateScene("Test").CreateObject("crate");
        bool completed = false;
        TweenHandle move =
            Tweens::Move(object, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
        TweenHandle scale = Tweens::Scale(object, {3, 3, 3}, 1).SetEase(Ease::Linear);
        RunFor(0.5);
        // Halfway from the origin to 10 is 5, and the scale halfway from 1 to 3 is 2.
        EXPECT_EQ(object.GetTransform().GetPosition(), glm::vec3(5, 0, 0));
        EXPECT_EQ(object.GetTransform().GetLocalScale(), glm::vec3(2, 2, 2));
        object.Destroy();
        scenes.RunDestruction();  // frees the object
        // `object` now refers to freed memory: from here on the test asks the handles and the flag
        // alone.
        RunFor(1);
        EXPECT_FALSE(move.IsPlaying());
        EXPECT_FALSE(scale.IsPlaying());
        EXPECT_FALSE(completed);
    }
    TaskScheduler::SetCurrent(nullptr);
}

TEST_F(TweensTests, TransformShortcutsStartFromWhereTheObjectStands) {
    TaskScheduler tasks(time);
    TaskScheduler::SetCurrent(&tasks);
    {
        SceneManager scenes;
        Scene& scene = scenes.CreateScene("Test");
        SceneObject& parent = scene.CreateObject("board");
        parent.GetTransform().SetLocalPosition({100, 0, 0});
        SceneObject& child = scene.CreateObject("cell", &parent);
        child.GetTransform().SetLocalPosition({2, 0, 0});
        glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
        Tweens::MoveLocal(child, {4, 0, 0}, 1).SetEase(Ease::Linear);
        Tweens::RotateLocal(child, quarter, 1).SetEase(Ease::Linear).SetDelay(1);
        // Half of the local move from 2 to 4 is 3, which the parent's 100 turns into 103 in the
        // world. The rotation is still waiting out its delay.
        RunFor(0.5);
        EXPECT_EQ(child.GetTransform().GetLocalPosition(), glm::vec3(3, 0, 0));
        EXPECT_EQ(child.GetTransform().GetPosition(), glm::vec3(103, 0, 0));
        RunFor(1);
        glm::quat eighth = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
        // At 1.5 seconds the rotation is half a second in, so halfway to 90 degrees. The dot
        // product of two unit quaternions is 1 when they are the same rotation.
        EXPECT_NEAR(glm::dot(child.GetTransform().GetLocalRotation(), eighth), 1.0f, 1e-5f);
        // A world move of the child lands where it was asked, whatever its parent.
        Tweens::Move(child, {0, 10, 0}, 0.5f);
        RunFor(1);
        EXPECT_NEAR(glm::distance(child.GetTransform().GetPosition(), glm::vec3(0, 10, 0)), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(child.GetTransform().GetLocalRotation(), quarter), 1.0f, 1e-5f);
    }
    TaskScheduler::SetCurrent(nullptr);
}

TEST_F(TweensTests, FadeStartsFromWhatItsGetterReadsWhenItBegins) {
    std::shared_ptr<TestOwner> canvas(new TestOwner);
    canvas->value = 1;
    TestOwner* target = canvas.get();
    Tweens::Fade(
        target, [target] { return target->value; }, [target](float alpha) { target->value = alpha; }, 0, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    target->value = 0.5f;  // changed after the fade was made, before it began
    RunFor(1);
    // Half a second into the fade from 0.5 to 0 leaves 0.25. A start read when the fade was made,
    // 1, would have left 0.5.
    EXPECT_EQ(target->value, 0.25f);
}

TEST_F(TweensTests, CallbacksMayKillAndStartTweensSafely) {
    std::vector<std::string> log;
    TweenHandle other = Tweens::Value(0.0f, 1.0f, 5, [&](float) { log.push_back("other"); });
    TweenHandle started;
    TweenHandle self = Tweens::Value(0.0f, 1.0f, 0.25f, [&](float) { log.push_back("self"); });
    // Set after `self` holds its handle, because the callback kills through that variable,
    // captured by reference.
    self.OnComplete([&] {
        log.push_back("complete");
        // The tween is already completing: killing it again, with or without completion, must not
        // log a second "complete".
        self.Kill(true);
        self.Kill();
        other.Kill();
        // A tween started during a step waits for the next one, so "started" is missing from this
        // frame's log.
        started = Tweens::Value(0.0f, 1.0f, 1, [&](float) { log.push_back("started"); });
    });
    TweenHandle suicidal = Tweens::Value(0.0f, 1.0f, 1, [&](float) {
        log.push_back("suicidal");
        suicidal.Kill(true);  // from its own setter: the end value is set once more, then it completes
    });
    Step(0.25);
    // `other` ran before `self` completed: it is stepped this frame, then never again.
    EXPECT_EQ(log, (std::vector<std::string>{"other", "self", "complete", "suicidal", "suicidal"}));
    log.clear();
    Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(suicidal.IsComplete());
    EXPECT_FALSE(other.IsPlaying());

    // Clearing from inside a callback kills everything, the running tween included, without completions.
    int completions = 0;
    Tweens::Value(0.0f, 1.0f, 1, [&](float) {}).OnComplete([&] { ++completions; });
    // With no duration this tween is due to complete on its first step, so a completion counted
    // here would mean that Clear had spared the tween being run.
    Tweens::Value(0.0f, 1.0f, 0, [&](float) { tweens.Clear(); }).OnComplete([&] { ++completions; });
    RunFor(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.GetPlayingCount(), 0u);
    EXPECT_FALSE(started.IsPlaying());
}

TEST_F(TweensTests, AFailingSetterStopsItsTweenAloneAndIsLogged) {
    uint64_t errors = Log::GetErrorCount();
    int failures = 0;
    TweenHandle failing = Tweens::Value(0.0f, 1.0f, 1, [&](float) {
        ++failures;
        throw std::runtime_error("no such sprite");
    });
    // A healthy tween beside the failing one, to show that the exception does not end the step for
    // the rest.
    Track();
    RunFor(1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(failing.IsPlaying());
    EXPECT_EQ(Log::GetErrorCount(), errors + 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTests, SettingUpRefusesWhatCannotPlay) {
    auto setter = [](float) {};
    EXPECT_THROW((void)Tweens::Value(0.0f, 1.0f, -1, setter), ArgumentOutOfRangeError);
    EXPECT_THROW((void)Tweens::Value(0.0f, 1.0f, 1, nullptr), InvalidOperationError);
    // Zero loops is refused, whereas -1 is valid and means endless.
    EXPECT_THROW(Tweens::Value(0.0f, 1.0f, 1, setter).SetLoops(0), ArgumentOutOfRangeError);
    EXPECT_THROW(Tweens::Value(0.0f, 1.0f, 1, setter).SetDelay(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(TweenHandle().SetEase(Ease::Linear), InvalidOperationError);
    TestOwner unowned;  // not made by the engine, so nothing could tell when it goes
    EXPECT_THROW((void)Tweens::Value(0.0f, 1.0f, 1, setter, &unowned), InvalidOperationError);
    // An empty handle is safe to ask and to kill.
    TweenHandle empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_FALSE(empty.IsComplete());
}

TEST_F(TweensTests, ACoroutineCanAwaitTheEndOfATween) {
    TaskScheduler tasks(time);
    TaskScheduler::SetCurrent(&tasks);
    bool completed = false, killed = false;
    TweenHandle toComplete = Track();
    TweenHandle toKill = Tweens::Value(0.0f, 1.0f, 10, [](float) {});
    Task<> first = MarkWhenDone(toComplete, &completed);
    Task<> second = MarkWhenDone(toKill, &killed);
    // Stands in for Step, which does not run tasks. Tasks go before tweens, so a coroutine waiting
    // for a tween resumes in the frame after it ends.
    auto frame = [&](double seconds) {
        realtime += seconds;
        time.BeginFrame(realtime);
        tasks.RunFrame();
        tweens.Run(time);
    };
    for (int i = 0; i < 4; ++i) frame(0.25);
    EXPECT_TRUE(toComplete.IsComplete());
    EXPECT_FALSE(completed);  // the tween ended after the tasks' phase of this frame
    toKill.Kill();
    frame(0.25);
    EXPECT_TRUE(completed);
    // Awaiting ends on a kill as well as on a completion, so code after the wait has to ask
    // IsComplete if the difference matters.
    EXPECT_TRUE(killed);
    tasks.DestroyAll();
    TaskScheduler::SetCurrent(nullptr);
}

TEST(TweensApplicationTests, TheApplicationStepsItsTweensAfterOnFrameAndClearsThemAtQuit) {
    Testing::TestApplication app;
    float value = -1;
    int completions = 0;
    TweenHandle tween = Tweens::Value(0.0f, 1.0f, 0.5f, [&](float next) { value = next; })
                            .SetEase(Ease::Linear)
                            .SetLoops(-1)
                            .OnComplete([&] { ++completions; });
    EXPECT_EQ(&Tweens::GetCurrent(), &app.Get().GetTweens());
    // Fifteen frames of a sixtieth are 0.25 seconds, half of the tween's 0.5. The sum is not exact
    // in binary, hence the tolerance.
    app.RunFrames(15, 1.0 / 60.0);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Quitting ends the tween as Clear does, without calling its completion.
    app.Quit();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);
}
