/*
 * Runs animators through whole application frames and checks what shows on the outside: part
 * transforms, state names, operation calls and log lines. A test writes clips and controllers as
 * JSON, builds a small model with the animator on its root and advances time in fixed steps,
 * mostly a quarter second, so that poses can be worked out by hand. Parameters set between frames
 * act on the state when the next frame runs, which is why Run stands between a request and its
 * check. The curve test at the top samples a curve directly and needs no application.
 */
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Animators.h"
#include "engine/animation/Operations.h"
#include "engine/content/Assets.h"
#include "engine/content/FieldReader.h"
#include "engine/scene/Scene.h"
#include "support/fixtures/TestApplication.h"

using namespace Engine;

namespace {

// Gives an AssertionResult so that a failing EXPECT_TRUE prints both points. The tolerance is on
// the distance between them, not on each axis.
testing::AssertionResult IsNear(const glm::vec3& actual, const glm::vec3& expected) {
    if (glm::distance(actual, expected) <= 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

testing::AssertionResult IsTurnedAboutUp(const glm::quat& actual, float degrees) {
    glm::quat expected = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
    // q and -q are the same rotation.
    if (std::abs(glm::dot(actual, expected)) >= 1 - 1e-5f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the rotation is "
                                       << glm::degrees(glm::angle(actual * glm::inverse(expected)))
                                       << " degrees away from " << degrees << " about up";
}

// What a unit model's receiver does with its attack animation's events.
class Fist : public Component, public OffersOperations<Fist> {
public:
    // Ties the operation names written in clips to the methods. An event with a name not added
    // here, such as Wave in one test, finds nothing to call on a Fist.
    static void DescribeOperations(Operations<Fist>& operations) {
        operations.Add("Hit", &Fist::Hit);
        operations.Add("PlaySound", &Fist::PlaySound);
        operations.Add("Shake", &Fist::Shake);
        operations.Add("Drop", &Fist::Drop);
    }

    // Counts before it throws or destroys, so hits tells how often it was called even when the
    // call went wrong.
    void Hit() {
        ++hits;
        if (breaks) throw std::runtime_error("the fist broke");
        if (destroysItsObject) GetObject().Destroy();
    }
    // The view does not own its characters, so a copy is stored for the test to compare after the
    // event is over.
    void PlaySound(std::string_view sound) { sounds.emplace_back(sound); }
    void Shake(float strength) { shakes.push_back(strength); }
    // Takes the controller away from inside one of its own events, while the animator is still
    // working through the clip.
    void Drop() { GetObject().GetComponent<Animator>()->SetController(nullptr); }

    int hits = 0;
    std::vector<std::string> sounds;
    std::vector<float> shakes;
    // Makes Hit throw, as game code called from an animation might.
    bool breaks = false;
    // Makes Hit destroy the object that carries both this component and the animator calling it.
    bool destroysItsObject = false;
};

class AnimatorTest : public testing::Test {
protected:
    // A quarter is exact in binary, so repeated steps add up without rounding: four of them are
    // exactly one second, and tests can count frames to land on a key or an exit time.
    static constexpr double Step = 0.25;

    // A model as the unit templates have it: Brawler/Body/ArmL and Brawler/Body/Head, the animator on the root.
    Animator& MakeModel(std::string_view controller, std::string name = "Brawler") {
        SceneObject& root = _scene.CreateObject(std::move(name));
        SceneObject& body = _scene.CreateObject("Body", &root);
        _scene.CreateObject("ArmL", &body);
        // Head stands at height 1 by itself. A test can then tell a part that was brought back to
        // its own place from one that was merely set to zero.
        _scene.CreateObject("Head", &body).GetTransform().SetLocalPosition({0, 1, 0});
        auto& animator = root.AddComponent<Animator>();
        animator.SetController(_application.Get().GetStatic<Assets>().LoadNow<AnimatorController>(controller));
        return animator;
    }
    // The path counts from the animator's object, as the curve paths in the clips do. It must name
    // an existing part, since the result is used at once.
    static Transform& Part(Animator& animator, std::string_view path) {
        return animator.GetObject().FindChild(path)->GetTransform();
    }

    void Write(std::string_view path, std::string_view json) { _folder.Write(path, json); }
    void Run(int frames, double step = Step) { _application.RunFrames(frames, step); }
    // Searches the whole log since the application started, so lines from earlier in the same test
    // are counted too.
    [[nodiscard]] int CountLines(std::string_view text) { return Count(_application.GetLog().GetLines(), text); }
    [[nodiscard]] int CountErrors(std::string_view text) { return Count(_application.GetLog().GetErrors(), text); }
    static int Count(const std::vector<std::string>& lines, std::string_view text) {
        int count = 0;
        // The comparison adds 0 or 1, so a line counts once however often the text occurs in it.
        for (const std::string& line : lines) count += line.find(text) != std::string::npos;
        return count;
    }

    // A second of reaching: ArmL moves linearly and grows in a step, Body turns a quarter about up, Head eases up.
    void WriteReach() {
        Write("animations/clips/reach.json", R"({"length": 1, "curves": [
            {"path": "Body/ArmL", "property": "LocalPosition",
             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [2, 0, 0]}, {"time": 1, "value": [2, 4, 0]}]},
            {"path": "Body", "property": "LocalRotation",
             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]},
            {"path": "Body/ArmL", "property": "LocalScale", "interpolation": "Step",
             "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 2]}]},
            {"path": "Body/Head", "property": "LocalPosition", "interpolation": "Smooth",
             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}]}]})");
        Write("animations/reach.json", R"({"states": [{"name": "Reach", "clip": "animations/clips/reach"}]})");
    }

    // The order of these members matters: the application is built on the folder's path, and the
    // scene is created by the application.
    Testing::ScratchFolder _folder;
    Testing::TestApplication _application{_folder.GetPath()};
    Scene& _scene = _application.Get().GetScenes().CreateScene("Test");
};

// Rotation keys turn as a slerp of the two keys turns, to the last bit: the short way round, and linearly between keys
// too close for the slerp's division.
TEST(AnimationCurveTest, ARotationBetweenKeysIsExactlyTheSlerpOfTheKeys) {
    struct Case {
        const char* name;
        // The first key's and the second key's angles; the curve below turns from one to the other
        // and back again.
        glm::vec3 from, to;  // Euler degrees
    };
    const Case cases[] = {
        {"a quarter about up", {0, 0, 0}, {0, 90, 0}},
        {"past half a turn, taken the short way", {0, 0, 0}, {0, 270, 0}},
        {"about every axis", {20, -5, 13}, {24.98f, 4.97f, -6.93f}},
        {"keys almost the same", {0, 180, 0}, {0, 180.0001f, 0}},
    };
    for (const Case& test : cases) {
        // The first stretch lasts 2 s and the second 1 s, so the time has to be scaled by the
        // length of the stretch it falls in. The way back samples the same pair of rotations in
        // the other order.
        AnimationCurve curve("Body", CurveProperty::LocalRotation, CurveInterpolation::Linear,
                             {{0, test.from}, {2, test.to}, {3, test.from}});
        const glm::quat from = Detail::EulerDegreesToQuat(test.from);
        const glm::quat to = Detail::EulerDegreesToQuat(test.to);
        for (float fraction : {0.1f, 0.25f, 0.5f, 0.9f}) {
            // Compared for equality, without a tolerance. Doubling a float is exact, so dividing
            // by the 2 s of this stretch gives back the very fraction handed to slerp.
            EXPECT_EQ(curve.SampleRotation(2 * fraction), glm::slerp(from, to, fraction))
                << test.name << " " << fraction;
            // Adding 2 to 0.1f rounds away low bits that subtracting 2 does not restore. Comparing
            // with the plain fraction could therefore differ in the last bits.
            const float back = (2 + fraction) - 2;  // as the curve finds it between its keys at 2 and 3 s
            EXPECT_EQ(curve.SampleRotation(2 + fraction), glm::slerp(to, from, back)) << test.name << " back";
        }
    }
}

TEST_F(AnimatorTest, AClipPosesChildrenAtItsKeysAndBetweenThem) {
    WriteReach();
    Animator& animator = MakeModel("animations/reach");

    struct Expected {
        float time;
        glm::vec3 arm;
        float bodyDegrees;
        float armScale;
        float headHeight;
    };
    // At 0.25 s ArmL is halfway to its key at 0.5 s, so x is 1, and Body has turned 90 / 4 = 22.5
    // degrees. Head eases by 3t² - 2t³, which is 0.1875 - 0.03125 = 0.15625. The step curve keeps
    // scale 1 until its key at 0.5 s and has 2 from that moment on.
    const Expected frames[] = {
        {0.25f, {1, 0, 0}, 22.5f, 1, 0.15625f}, {0.5f, {2, 0, 0}, 45, 2, 0.5f},
        {0.75f, {2, 2, 0}, 67.5f, 2, 0.84375f}, {1.0f, {2, 4, 0}, 90, 2, 1},
        {1.25f, {2, 4, 0}, 90, 2, 1},  // a clip that does not loop holds its end
    };
    for (const Expected& expected : frames) {
        // One frame for each row, so the rows must stay in order of time, a quarter second apart.
        Run(1);
        SCOPED_TRACE(testing::Message() << "at " << expected.time << " s");
        // The clip lasts 1 s, so normalized time equals seconds here. It runs on to 1.25 while the
        // pose stays at the end.
        EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), expected.time);
        EXPECT_TRUE(IsNear(Part(animator, "Body/ArmL").GetLocalPosition(), expected.arm));
        EXPECT_TRUE(IsTurnedAboutUp(Part(animator, "Body").GetLocalRotation(), expected.bodyDegrees));
        EXPECT_TRUE(IsNear(Part(animator, "Body/ArmL").GetLocalScale(), glm::vec3(expected.armScale)));
        EXPECT_TRUE(IsNear(Part(animator, "Body/Head").GetLocalPosition(), {0, expected.headHeight, 0}));
    }
}

TEST_F(AnimatorTest, ABoolAndATriggerDriveTransitionsAndTheTriggerIsConsumedByTheOneItFires) {
    // These clips have no curves: a length is all that is needed to time the state changes.
    Write("animations/clips/still.json", R"({"length": 0.5, "loop": true})");
    Write("animations/clips/hurt.json", R"({"length": 0.5})");
    Write("animations/fighter.json", R"({
        "parameters": [{"name": "Attack", "type": "Bool"}, {"name": "Hit", "type": "Trigger"}],
        "states": [
            {"name": "Idle", "clip": "animations/clips/still",
             "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack"}]}]},
            {"name": "Attack", "clip": "animations/clips/still",
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "Attack", "value": false}]}]},
            {"name": "Hurt", "clip": "animations/clips/hurt", "transitions": [{"to": "Idle", "exitTime": 1}]}],
        "anyStateTransitions": [{"to": "Hurt", "conditions": [{"parameter": "Hit"}]}]})");
    Animator& animator = MakeModel("animations/fighter");
    Run(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");

    animator.SetBool("Attack", true);
    EXPECT_TRUE(animator.GetBool("Attack"));
    // Attack stays true over several frames. The state must hold too, because its way back asks
    // for false.
    Run(3);
    EXPECT_TRUE(animator.IsInState("Attack"));
    animator.SetBool("Attack", false);
    Run(1);
    EXPECT_TRUE(animator.IsInState("Idle"));

    animator.SetTrigger("Hit");
    // Taken back before a frame has looked at it, the trigger leaves no trace.
    animator.ResetTrigger("Hit");
    Run(1);
    EXPECT_TRUE(animator.IsInState("Idle"));

    animator.SetTrigger("Hit");
    // Setting a trigger twice before a frame is the same as setting it once. The four quiet frames
    // further down would otherwise show a second Hurt.
    animator.SetTrigger("Hit");
    Run(1);
    EXPECT_TRUE(animator.IsInState("Hurt"));
    // GetBool reads triggers as well, and false here means that the transition used it up.
    EXPECT_FALSE(animator.GetBool("Hit"));
    Run(2);  // Hurt plays to its end and leaves
    EXPECT_TRUE(animator.IsInState("Idle"));
    Run(4);
    EXPECT_TRUE(animator.IsInState("Idle"));

    // A trigger that no transition can take yet (Hurt does not lead to itself) waits until one can.
    animator.SetTrigger("Hit");
    Run(1);
    animator.SetTrigger("Hit");
    // Two frames of 0.25 s finish the 0.5 s clip, and the second takes the exit to Idle. The
    // waiting trigger is not used in that same frame but in the next.
    Run(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    Run(1);
    EXPECT_TRUE(animator.IsInState("Hurt"));
    // Two of these frames end Hurt; the remaining four would reveal a trigger that was still set.
    Run(6);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, AnExitTimeWaitsForItsPointOfTheClipAndInALoopForTheNextPass) {
    Write("animations/clips/second.json", R"({"length": 1})");
    Write("animations/swing.json", R"({
        "parameters": [{"name": "Stop", "type": "Bool"}],
        "states": [
            {"name": "Intro", "clip": "animations/clips/second", "transitions": [{"to": "Swing", "exitTime": 0.75}]},
            {"name": "Swing", "clip": "animations/clips/second", "loop": true,
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "Stop"}], "exitTime": 0.5}]},
            {"name": "Idle", "clip": "animations/clips/second"}]})");
    Animator& animator = MakeModel("animations/swing");
    // Two frames reach 0.5, short of the exit time 0.75. The third lands on it exactly, and that
    // is enough to leave.
    Run(2);
    EXPECT_TRUE(animator.IsInState("Intro"));
    Run(1);
    EXPECT_TRUE(animator.IsInState("Swing"));

    // Swing starts at 0 in the frame that enters it, so three more frames bring it to 0.75. Its
    // exit point at 0.5 went by while Stop was still false.
    Run(3);
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 0.75f);
    animator.SetBool("Stop", true);  // too late for this loop's exit point
    Run(2);
    EXPECT_TRUE(animator.IsInState("Swing"));
    // In a loop the whole part counts the finished passes and does not wrap to 0.25. The next exit
    // point is thus at 1.5, one frame on.
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 1.25f);
    Run(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, ACrossfadeBlendsFromThePreviousPoseAndBringsBackWhatTheNewStateDoesNotMove) {
    Write("animations/clips/guard.json", R"({"length": 1, "loop": true, "curves": [
        {"path": "Body/ArmL", "property": "LocalPosition", "keys": [{"time": 0, "value": [0, 0, 0]}]},
        {"path": "Body", "property": "LocalRotation", "keys": [{"time": 0, "value": [0, 0, 0]}]},
        {"path": "Body/Head", "property": "LocalPosition", "keys": [{"time": 0, "value": [0, 3, 0]}]}]})");
    // There is no Head curve here, unlike in the guard clip, so during the crossfade Head has no
    // pose in the new state to blend to.
    Write("animations/clips/punch.json", R"({"length": 1, "loop": true, "curves": [
        {"path": "Body/ArmL", "property": "LocalPosition", "keys": [{"time": 0, "value": [4, 0, 0]}]},
        {"path": "Body", "property": "LocalRotation", "keys": [{"time": 0, "value": [0, 90, 0]}]}]})");
    Write("animations/boxer.json", R"({
        "parameters": [{"name": "Attack", "type": "Bool"}],
        "states": [
            {"name": "Guard", "clip": "animations/clips/guard",
             "transitions": [{"to": "Punch", "conditions": [{"parameter": "Attack"}], "duration": 0.5}]},
            {"name": "Punch", "clip": "animations/clips/punch"}]})");
    Animator& animator = MakeModel("animations/boxer");
    Run(1);
    EXPECT_TRUE(IsNear(Part(animator, "Body/Head").GetLocalPosition(), {0, 3, 0}));

    animator.SetBool("Attack", true);
    // The frame that takes the transition already reports Punch as the current state, but the
    // blend is still at zero and the arm stands where Guard had it.
    Run(1);
    EXPECT_TRUE(animator.IsInState("Punch"));
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(IsNear(Part(animator, "Body/ArmL").GetLocalPosition(), {0, 0, 0}));

    // 0.25 s of the 0.5 s crossfade gives a weight of one half: the arm is midway between x 0 and
    // 4, Body between 0 and 90 degrees, and Head between Guard's height 3 and its own 1.
    Run(1);
    EXPECT_TRUE(IsNear(Part(animator, "Body/ArmL").GetLocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(IsTurnedAboutUp(Part(animator, "Body").GetLocalRotation(), 45));
    EXPECT_TRUE(IsNear(Part(animator, "Body/Head").GetLocalPosition(), {0, 2, 0}));  // halfway back to where it stood

    // The second quarter second completes the crossfade. Head ends at the height of 1 it was given
    // in MakeModel.
    Run(1);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(IsNear(Part(animator, "Body/ArmL").GetLocalPosition(), {4, 0, 0}));
    EXPECT_TRUE(IsTurnedAboutUp(Part(animator, "Body").GetLocalRotation(), 90));
    EXPECT_TRUE(IsNear(Part(animator, "Body/Head").GetLocalPosition(), {0, 1, 0}));
}

// A still pose is written once, so whatever ends its stillness must bring the pose back: a crossfade out of it and
// back, an ended crossfade's last step, a state started over, a controller set again.
TEST_F(AnimatorTest, APoseThatHeldStillMovesAgainWhenItsStateOrTimeChanges) {
    WriteReach();  // does not loop: holds its last keys from 1 s
    // One curve has a single key and the other two equal keys, so the pose stands still although
    // the clip loops and its time runs on.
    Write("animations/clips/rest.json", R"({"length": 1, "loop": true, "curves": [
        {"path": "Body/ArmL", "property": "LocalPosition", "keys": [{"time": 0, "value": [0, 5, 0]}]},
        {"path": "Body/ArmL", "property": "LocalScale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [1, 1, 1]}]}]})");
    Write("animations/clips/shake.json", R"({"length": 1, "loop": true, "curves": [
        {"path": "Body/ArmL", "property": "LocalPosition",
         "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [8, 0, 0]}, {"time": 1, "value": [0, 0, 0]}]}]})");
    Write("animations/crate.json", R"({
        "parameters": [{"name": "Damage", "type": "Bool"}],
        "states": [
            {"name": "Rest", "clip": "animations/clips/rest",
             "transitions": [{"to": "Shake", "conditions": [{"parameter": "Damage"}], "duration": 0.5}]},
            {"name": "Shake", "clip": "animations/clips/shake",
             "transitions": [{"to": "Rest", "conditions": [{"parameter": "Damage", "value": false}], "duration": 0.5}]}]})");
    Animator& crate = MakeModel("animations/crate", "Crate");
    Transform& arm = Part(crate, "Body/ArmL");
    // Several frames with the same pose, so that the animator has come to hold it before the
    // crossfade begins.
    Run(3);
    EXPECT_TRUE(IsNear(arm.GetLocalPosition(), {0, 5, 0}));

    crate.SetBool("Damage", true);
    Run(1);  // the crossfade starts from the still pose
    EXPECT_TRUE(IsNear(arm.GetLocalPosition(), {0, 5, 0}));
    Run(1);  // halfway from (0, 5, 0) to the shake's (4, 0, 0) at 0.25 s
    EXPECT_TRUE(IsNear(arm.GetLocalPosition(), {2, 2.5f, 0}));
    Run(1);  // the crossfade ends with the shake's own pose, at 0.5 s
    EXPECT_FALSE(crate.IsInTransition());
    EXPECT_TRUE(IsNear(arm.GetLocalPosition(), {8, 0, 0}));

    crate.SetBool("Damage", false);
    // The first frame starts the way back, and the next two make up its 0.5 s.
    Run(3);
    EXPECT_TRUE(crate.IsInState("Rest"));
    EXPECT_FALSE(crate.IsInTransition());
    EXPECT_TRUE(IsNear(arm.GetLocalPosition(), {0, 5, 0})) << "the crossfade's end is written, then held";

    Animator& reacher = MakeModel("animations/reach", "Reacher");
    Run(6);  // past the end, where the pose holds
    EXPECT_TRUE(IsNear(Part(reacher, "Body/ArmL").GetLocalPosition(), {2, 4, 0}));
    reacher.Play("Reach");
    // Playing the state again puts it at 0, so one frame later the arm is at its pose for 0.25 s.
    // Without a fresh write it would remain at (2, 4, 0).
    Run(1);
    EXPECT_TRUE(IsNear(Part(reacher, "Body/ArmL").GetLocalPosition(), {1, 0, 0})) << "a state started over";
    Run(6);
    // Setting a controller starts again from its default state, even if it is the controller
    // already in use.
    reacher.SetController(_application.Get().GetStatic<Assets>().LoadNow<AnimatorController>("animations/reach"));
    Run(1);
    EXPECT_TRUE(IsNear(Part(reacher, "Body/ArmL").GetLocalPosition(), {1, 0, 0})) << "a controller set again";
}

TEST_F(AnimatorTest, AnEventCallsItsOperationOnEveryComponentThatOffersItOncePerPass) {
    // The events are listed latest first, so calling them at the right time must not depend on the
    // order in the file. An argument has to fit its operation: a number for Shake, text for
    // PlaySound, none for Hit.
    Write("animations/clips/jab.json", R"({"length": 1, "events": [
        {"time": 0.75, "operation": "Shake", "argument": 2.5},
        {"time": 0.5, "operation": "Hit"},
        {"time": 0.25, "operation": "PlaySound", "argument": "Swing"}]})");
    Write("animations/clips/flurry.json", R"({"length": 0.125, "loop": true,
        "events": [{"time": 0.0625, "operation": "Hit"}]})");
    Write("animations/jabber.json", R"({"states": [
        {"name": "Jab", "clip": "animations/clips/jab"},
        {"name": "Lunge", "clip": "animations/clips/jab", "speed": 4},
        {"name": "Flurry", "clip": "animations/clips/flurry"}]})");
    Animator& animator = MakeModel("animations/jabber");
    // Two components on one object offer the same operations, and an event must reach both.
    Fist& left = animator.GetObject().AddComponent<Fist>();
    Fist& right = animator.GetObject().AddComponent<Fist>();

    // Twenty steps of 0.1 s run 2 s, twice the clip's length. Jab does not loop, so each event is
    // still called once.
    Run(20, 0.1);
    for (Fist* fist : {&left, &right}) {
        EXPECT_EQ(fist->hits, 1);
        EXPECT_EQ(fist->sounds, std::vector<std::string>{"Swing"});
        EXPECT_EQ(fist->shakes, std::vector<float>{2.5f});
    }

    // At four times the speed one frame's step passes every event of the clip.
    animator.Play("Lunge");
    // 0.25 s at speed 4 covers the whole 1 s clip, so the three events fall within a single frame.
    Run(1);
    EXPECT_EQ(left.hits, 2);
    EXPECT_EQ(left.sounds.size(), 2u);
    EXPECT_EQ(left.shakes.size(), 2u);
    // Resting at the end of the clip must not call its events again.
    Run(3);
    EXPECT_EQ(left.hits, 2);

    // Two loops a frame: the event is called once in each.
    animator.Play("Flurry");
    // A 0.25 s frame holds two passes of the 0.125 s clip. Three frames make six passes, which
    // brings hits from 2 to 8 and normalized time to 6.
    Run(3);
    EXPECT_EQ(left.hits, 8);
    EXPECT_EQ(right.hits, 8);
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 6);
}

TEST_F(AnimatorTest, AMissingOperationWarnsOnceAndAFailingOneIsLoggedWhileTheAnimationGoesOn) {
    // The clip is as long as one frame and loops, so both events come up once in each frame.
    Write("animations/clips/wave.json", R"({"length": 0.25, "loop": true, "curves": [
        {"path": "Body/ArmL", "property": "LocalPosition",
         "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.25, "value": [1, 0, 0]}]}],
        "events": [{"time": 0.1, "operation": "Wave"}, {"time": 0.2, "operation": "Hit"}]})");
    Write("animations/waver.json", R"({"states": [{"name": "Wave", "clip": "animations/clips/wave"}]})");
    // Two animators play the same controller, which shows whether the warning is given once for
    // both or once for each.
    std::vector<Animator*> animators{&MakeModel("animations/waver", "A"), &MakeModel("animations/waver", "B")};
    for (Animator* animator : animators) animator->GetObject().AddComponent<Fist>().breaks = true;

    Run(4);
    // The missing operation comes up eight times, in four frames of two animators, and leaves one
    // line.
    EXPECT_EQ(CountLines("\"Wave\""), 1);
    // Failures are not folded into one: each of the eight calls that throw is logged.
    EXPECT_EQ(CountErrors("the fist broke"), 8);
    for (Animator* animator : animators) {
        EXPECT_EQ(animator->GetObject().GetComponent<Fist>()->hits, 4);
        // The exception must not cut the frame short, so time has gone on through four full
        // passes.
        EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 4);
    }

    // Parameters the controller does not declare, or of the other kind, are warnings too, once each.
    Animator& animator = *animators[0];
    for (int i = 0; i < 3; ++i) {
        animator.SetBool("Atack", true);
        animator.SetTrigger("Wave");
    }
    // An undeclared parameter reads as false, and asking for it adds no further line to the count
    // below.
    EXPECT_FALSE(animator.GetBool("Atack"));
    EXPECT_EQ(CountLines("\"Atack\""), 1);
    EXPECT_EQ(CountLines("no trigger \"Wave\""), 1);
}

TEST_F(AnimatorTest, ItStandsStillWhileDisabledOrAtGameTimeScaleZero) {
    Write("animations/clips/lift.json", R"({"length": 1, "curves": [
        {"path": "Body/ArmL", "property": "LocalPosition",
         "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [4, 0, 0]}]}],
        "events": [{"time": 0.4, "operation": "Hit"}]})");
    Write("animations/lifter.json", R"({
        "parameters": [{"name": "Rest", "type": "Trigger"}],
        "states": [{"name": "Lift", "clip": "animations/clips/lift"}, {"name": "Rest", "clip": "animations/clips/lift"}],
        "anyStateTransitions": [{"to": "Rest", "conditions": [{"parameter": "Rest"}]}]})");
    Animator& animator = MakeModel("animations/lifter");
    Fist& fist = animator.GetObject().AddComponent<Fist>();
    // At 0.25 s the arm is at x 1 and the event at 0.4 s is still ahead. Any time that slips
    // through below would move the arm or call Hit.
    Run(1);

    animator.SetEnabled(false);
    Run(2);
    animator.SetEnabled(true);
    // Stops game time once the animator is enabled again, so the four frames that follow test the
    // second way of standing still.
    Application::Get().GetTime().SetTimeScale(0);
    // Set while time stands still, the trigger must neither fire nor get lost; it is taken once
    // time moves again.
    animator.SetTrigger("Rest");
    Run(4);
    EXPECT_TRUE(animator.IsInState("Lift"));
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 0.25f);
    EXPECT_TRUE(IsNear(Part(animator, "Body/ArmL").GetLocalPosition(), {1, 0, 0}));
    EXPECT_EQ(fist.hits, 0);

    Application::Get().GetTime().SetTimeScale(1);
    // This one frame reaches 0.5 s, past the event, and also takes the waiting trigger. The event
    // of the state being left is still called.
    Run(1);
    EXPECT_EQ(fist.hits, 1);
    EXPECT_TRUE(animator.IsInState("Rest"));
}

TEST_F(AnimatorTest, WhatGoesAwayWhileItPlaysIsLeftAloneWithoutHarm) {
    WriteReach();
    Write("animations/clips/knockout.json", R"({"length": 1, "events": [{"time": 0.5, "operation": "Hit"}]})");
    Write("animations/knockout.json", R"({"states": [{"name": "Fall", "clip": "animations/clips/knockout"}]})");
    Write("animations/clips/drop.json", R"({"length": 1,
        "events": [{"time": 0.1, "operation": "Drop"}, {"time": 0.2, "operation": "Hit"}]})");
    Write("animations/drop.json", R"({"states": [{"name": "Drop", "clip": "animations/clips/drop"}]})");
    Animator& reacher = MakeModel("animations/reach", "Reacher");
    Animator& faller = MakeModel("animations/knockout", "Faller");
    // Its Hit comes at 0.5 s, in the second frame, and destroys the object while its own animator
    // is calling the event.
    faller.GetObject().AddComponent<Fist>().destroysItsObject = true;
    Animator& destroyed = MakeModel("animations/reach", "Destroyed");
    // The dropper alone holds its controller, which its first event lets go of while the clip plays.
    Animator& dropper = MakeModel("animations/drop", "Dropper");
    _application.Get().GetStatic<Assets>().Release("animations/drop");
    _application.Get().GetStatic<Assets>().Release("animations/clips/drop");
    Fist& dropperFist = dropper.GetObject().AddComponent<Fist>();
    dropper.GetObject().AddComponent<Fist>();  // is offered the event after the first let go of it
    Run(1);
    EXPECT_EQ(dropper.GetController(), nullptr);
    // Hit at 0.2 s lies in the same 0.25 s frame as Drop at 0.1 s. With the controller gone after
    // Drop, the rest of the clip's events must not be called.
    EXPECT_EQ(dropperFist.hits, 0);
    // The dropper is still counted: an animator without a controller stays registered.
    EXPECT_EQ(Animators::Get().GetCount(), 4u);

    // Takes away a part that two of the curves move. The curve for Body must go on working without
    // it, as the 90 degrees below show.
    reacher.GetObject().FindChild("Body/ArmL")->Destroy();
    destroyed.GetObject().Destroy();
    Run(4);
    EXPECT_TRUE(IsTurnedAboutUp(Part(reacher, "Body").GetLocalRotation(), 90));
    // The reacher and the dropper are left.
    EXPECT_EQ(Animators::Get().GetCount(), 2u);  // the faller destroyed itself in its hit frame
    EXPECT_EQ(_application.GetLog().GetErrorCount(), 0);
}

TEST_F(AnimatorTest, PlayStartsAStateOverAndRefusesOneTheControllerLacks) {
    WriteReach();
    Animator& animator = MakeModel("animations/reach");
    Run(3);
    animator.Play("Reach");
    // Play puts the time back at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 0);
    Run(1);
    EXPECT_TRUE(IsNear(Part(animator, "Body/ArmL").GetLocalPosition(), {1, 0, 0}));
    // An unknown state name throws, whereas an unknown parameter name is merely warned about.
    EXPECT_THROW(animator.Play("Jump"), ArgumentOutOfRangeError);
}

}  // namespace
