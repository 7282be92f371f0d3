/*
 * Plays sequences of tweens on a hand-driven clock and compares what happened, and when, with a
 * written timeline. Parts record their first set and their completion together with the clock's
 * time, so one list shows both order and timing. Times are multiples of a quarter second, which
 * doubles hold exactly, so they can be compared for equality. A sequence is put together before
 * its first step; after that it drives its children itself. The tests also cover nesting, loops,
 * killing, lost owners and refused calls.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestClock.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

struct TestOwner : Object {
    void Destroy() { MarkDestroyed(); }
};

struct Moment {
    std::string what;
    double time;
    // Compares the times exactly, without a tolerance.
    bool operator==(const Moment&) const = default;
};

void PrintTo(const Moment& event, std::ostream* out) {
    *out << event.what << "@" << event.time;
}

}  // namespace

class SequenceTests : public TweenTestClock {
protected:
    void Record(const std::string& what) { events.push_back({what, time.GetTime()}); }

    // A linear tween that records when it is first set and when it completes.
    TweenHandle Part(const std::string& name, float duration, float* value = nullptr) {
        // Held through a shared pointer so that the flag outlives this function and copies of the
        // setter share it. It is never reset, so a replayed part would not record a second
        // beginning.
        auto begun = std::make_shared<bool>(false);
        return Tweens::Value(0.0f, 10.0f, duration,
                             [this, name, begun, value](float next) {
                                 if (value) *value = next;
                                 if (!*begun) Record(name + " begins");
                                 *begun = true;
                             })
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { Record(name + " ends"); });
    }

    std::vector<Moment> events;
};

TEST_F(SequenceTests, AppendJoinIntervalAndCallbackPlayInTheirOrderThenTheSequenceCompletes) {
    float a = 0;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Part("A", 1, &a))
        .Join(Part("B", 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([this] { Record("callback"); })
        .Append(Part("C", 0.5f));
    sequence.OnComplete([this] { Record("sequence ends"); });
    // A runs 0 to 1 with B beside it, the interval reaches 1.5, and C takes the last 0.5, which
    // makes 2.
    EXPECT_EQ(sequence.GetDuration(), 2);
    RunFor(0.5);
    EXPECT_EQ(a, 5);  // stepped by the sequence alone, not twice a frame
    RunFor(2.5);
    // A and B start at 0 but are first set by the first step, hence 0.25. Where several things
    // fall on one time, the list also fixes their order: the callback comes before C, and the
    // sequence ends after its last child.
    EXPECT_EQ(events, (std::vector<Moment>{{"A begins", 0.25},
                                           {"B begins", 0.25},
                                           {"B ends", 0.5},
                                           {"A ends", 1},
                                           {"callback", 1.5},
                                           {"C begins", 1.5},
                                           {"C ends", 2},
                                           {"sequence ends", 2}}));
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_EQ(tweens.GetPlayingCount(), 0u);
}

TEST_F(SequenceTests, InsertAndPrependPlaceItemsOnTheTimeline) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Part("X", 1))
        .Insert(0.25f, Part("Y", 0.5f))
        .InsertCallback(0.5f, [this] { Record("callback"); })
        .Prepend(Part("Z", 0.5f))
        .PrependInterval(0.25f);
    // X first takes 0 to 1 and Y 0.25 to 0.75. Prepending Z moves everything by 0.5 and the
    // interval by 0.25 more, so Z starts at 0.25, X at 0.75, Y at 1 and the callback at 1.25, and
    // X ends at 1.75.
    EXPECT_EQ(sequence.GetDuration(), 1.75f);
    RunFor(2);
    EXPECT_EQ(events, (std::vector<Moment>{{"Z begins", 0.25},
                                           {"Z ends", 0.75},
                                           {"X begins", 0.75},
                                           {"Y begins", 1},
                                           {"callback", 1.25},
                                           {"Y ends", 1.5},
                                           {"X ends", 1.75}}));
}

TEST_F(SequenceTests, LoopsReplayEveryPassAndCompleteOnce) {
    float alpha = 1;
    int callbacks = 0, innerCallbacks = 0, fadeEnds = 0, completions = 0;
    Sequence inner = Tweens::CreateSequence();
    // One inner pass is 0.25 long and there are two, so inner fills 0.5 of the outer pass. With
    // the 0.5 fade that gives the duration of 1 checked below.
    inner.AppendCallback([&] { ++innerCallbacks; }).AppendInterval(0.25f).SetLoops(2);
    Sequence sequence = Tweens::CreateSequence();
    sequence
        .Append(Tweens::Fade(
                    nullptr, [&] { return alpha; }, [&](float next) { alpha = next; }, 0, 0.5f)
                    .SetEase(Ease::Linear)
                    .OnComplete([&] { ++fadeEnds; }))
        .AppendCallback([&] { ++callbacks; })
        .Append(inner)
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    EXPECT_EQ(sequence.GetDuration(), 1);
    // A quarter second into the second pass, which is halfway through the fade: from 1 to 0 that
    // is 0.5. Starting from where the first pass ended would give 0.
    RunFor(1.25);
    // The second pass fades from the start it took when it first began, not from where the first pass left it.
    EXPECT_EQ(alpha, 0.5f);
    RunFor(2);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(fadeEnds, 3);
    EXPECT_EQ(callbacks, 3);
    // Two inner passes in each of three outer passes.
    EXPECT_EQ(innerCallbacks, 6);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTests, KillingStopsTheWholeSequenceOrJustTheChildKilled) {
    // From a child's completion: the rest never plays and the sequence does not complete.
    Sequence sequence = Tweens::CreateSequence();
    TweenHandle first = Part("first", 0.5f);
    TweenHandle second = Part("second", 0.5f);
    // Replaces the completion callback that Part had set, which is why "first ends" is missing
    // from the expected list.
    first.OnComplete([&] { sequence.Kill(); });
    sequence.Append(first).Append(second).OnComplete([this] { Record("sequence ends"); });
    RunFor(2);
    EXPECT_EQ(events, (std::vector<Moment>{{"first begins", 0.25}}));
    EXPECT_TRUE(first.IsComplete());
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_FALSE(second.IsComplete());

    // A child killed alone drops out; the others and the sequence go on.
    events.clear();
    TweenHandle dropped = Part("dropped", 1);
    Sequence other = Tweens::CreateSequence();
    other.Append(Part("kept", 1)).Join(dropped).OnComplete([this] { Record("sequence ends"); });
    RunFor(0.5);
    // The clock was at 2 when this sequence started, so its parts begin at 2.25. "kept" still ends
    // one second after the start, at 3, and no "dropped ends" is recorded.
    dropped.Kill();
    RunFor(1);
    EXPECT_EQ(events, (std::vector<Moment>{
                          {"kept begins", 2.25}, {"dropped begins", 2.25}, {"kept ends", 3}, {"sequence ends", 3}}));

    // Completing it at once puts every child at its end and runs what it had still to run.
    events.clear();
    float last = 0;
    Sequence completed = Tweens::CreateSequence();
    completed.Append(Part("early", 0.75f))
        .AppendCallback([this] { Record("callback"); })
        .Append(Part("late", 1, &last))
        .OnComplete([this] { Record("sequence ends"); });
    RunFor(0.5);
    // The clock stands at 4, halfway between steps of nothing else: "early" had 0.25 left. All
    // that remains runs inside this call in timeline order, so it is all stamped 4.
    completed.Kill(true);
    EXPECT_EQ(last, 10);
    EXPECT_EQ(events, (std::vector<Moment>{{"early begins", 3.75},
                                           {"early ends", 4},
                                           {"callback", 4},
                                           {"late begins", 4},
                                           {"late ends", 4},
                                           {"sequence ends", 4}}));
    EXPECT_TRUE(completed.IsComplete());
}

TEST_F(SequenceTests, ASequenceStopsWithItsOwnerAndAChildWithItsTarget) {
    std::shared_ptr<TestOwner> screen(new TestOwner), badge(new TestOwner);
    Sequence sequence = Tweens::CreateSequence(screen.get());
    sequence.AppendInterval(0.5f).AppendCallback([this] { Record("screen callback"); });
    Sequence other = Tweens::CreateSequence();
    other.Append(Tweens::Value(
                     0.0f, 1.0f, 1, [this](float) { Record("badge"); }, badge.get()))
        .Join(Part("kept", 1))
        .OnComplete([this] { Record("sequence ends"); });
    // Two ways of going away before the first step: the screen is marked destroyed while its
    // pointer still holds it, and the badge is freed outright. The owner's end stops its whole
    // sequence; the target's end drops only that child.
    screen->Destroy();
    badge.reset();
    RunFor(1);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(events, (std::vector<Moment>{{"kept begins", 0.25}, {"kept ends", 1}, {"sequence ends", 1}}));
}

TEST_F(SequenceTests, RefusesWhatItCannotTime) {
    auto setter = [](float) {};
    // Nothing is refused about this one yet; it is first stepped by Step below, and only then is
    // it too late to append it.
    TweenHandle running = Tweens::Value(0.0f, 1.0f, 1, setter);
    TweenHandle endless = Tweens::Value(0.0f, 1.0f, 1, setter).SetLoops(-1);
    TweenHandle child = Tweens::Value(0.0f, 1.0f, 1, setter);
    Sequence sequence = Tweens::CreateSequence();
    // From here the child belongs to this sequence, so it can neither join another one nor change
    // its own delay.
    sequence.Append(child);
    EXPECT_THROW(Tweens::CreateSequence().Append(child), InvalidOperationError);
    EXPECT_THROW(child.SetDelay(1), InvalidOperationError);
    EXPECT_THROW(sequence.Append(endless), InvalidOperationError);
    EXPECT_THROW(sequence.Append(sequence), InvalidOperationError);
    EXPECT_THROW(sequence.SetLoops(2, LoopMode::Yoyo), InvalidOperationError);
    EXPECT_THROW(sequence.Insert(-1, Tweens::Value(0.0f, 1.0f, 1, setter)), ArgumentOutOfRangeError);
    EXPECT_THROW(Sequence().AppendInterval(1), InvalidOperationError);
    Step(0.25);
    // The first step closes the timeline: a sequence that has begun accepts no more items.
    EXPECT_THROW(sequence.AppendInterval(1), InvalidOperationError);
    EXPECT_THROW(Tweens::CreateSequence().Append(running), InvalidOperationError);
}

TEST_F(SequenceTests, AChildKilledBetweenPassesPlaysNoMore) {
    int sets = 0;
    TweenHandle child = Tweens::Value(0.0f, 1.0f, 0.25f, [&](float) { ++sets; });
    Sequence sequence = Tweens::CreateSequence();
    // A pass lasts 0.75: the child takes one step of 0.25 to reach its end, then the interval
    // follows. This is why sets is 1 after half a second.
    sequence.Append(child).AppendInterval(0.5f).SetLoops(-1);
    RunFor(0.5);
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(child.IsComplete());  // for this pass
    child.Kill();
    // Further passes begin at 0.75, 1.5 and 2.25 within this time. The count stays at 1, while the
    // sequence itself keeps looping without its killed child.
    RunFor(2);
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(sequence.IsPlaying());
}
