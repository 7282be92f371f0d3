/*
 * Checks how animator controllers are loaded from JSON: names turned into indices, omitted values
 * filled in from clips and defaults, and mistakes reported with the file and field they sit in.
 * The fixture writes two clips that the tests' controllers refer to, and each test adds controller
 * files of its own before loading them through Assets. A loaded controller is then given to an
 * Animator, directly or through a template, to see that it starts in the right state.
 */
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "support/fixtures/TestApplication.h"

using namespace Engine;

namespace {

// Holds a scratch content folder with an application running on it. The constructor body runs once
// both members exist, so the clips are written after the application has started; that is early
// enough, because they are read when a test loads them.
class AnimatorControllerTest : public testing::Test {
protected:
    AnimatorControllerTest() {
        Write("animations/clips/idle.json", R"({"length": 1, "loop": true})");
        // Neither a length nor a loop flag is given here. The last key is at 0.4 s and the event
        // at 0.6 s, which tells apart a length taken from the keys alone and one that counts
        // events too.
        Write("animations/clips/jab.json", R"({"curves": [{"path": "Body", "property": "LocalPosition",
            "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.4, "value": [0, 0, 1]}]}],
            "events": [{"time": 0.6, "operation": "Hit"}]})");
    }

    void Write(std::string_view path, std::string_view json) { _folder.Write(path, json); }
    [[nodiscard]] Assets& GetAssets() { return _application.Get().GetStatic<Assets>(); }

    // Must stay declared before the application, which takes this folder's path when it is built.
    // Members are destroyed in reverse order, so the folder also outlives the application.
    Testing::ScratchFolder _folder;
    Testing::TestApplication _application{_folder.GetPath()};
};

TEST_F(AnimatorControllerTest, LoadsNamesAsIndicesAndFillsWhatTheFileLeavesOut) {
    Write("animations/brawler.json", R"({
        "parameters": [{"name": "Attack", "type": "Bool", "default": true}, {"name": "Idle", "type": "Trigger"}],
        "defaultState": "Attack",
        "states": [
            {"name": "Idle", "clip": "animations/clips/idle"},
            {"name": "Attack", "clip": "animations/clips/jab", "speed": 1.5,
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "Attack", "value": false}], "duration": 0.2}]},
            {"name": "Once", "clip": "animations/clips/idle", "loop": false}],
        "anyStateTransitions": [{"to": "Idle", "conditions": [{"parameter": "Idle"}], "exitTime": 0.5}]})");
    auto controller = GetAssets().LoadNow<AnimatorController>("animations/brawler");

    // Attack is the second state, hence 1. The parameter of the same name is number 0 in a list of
    // its own, so states and parameters may share names.
    EXPECT_EQ(controller->GetDefaultState(), 1);
    auto states = controller->GetStates();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(states[0].loop);  // from its clip
    // The jab clip says nothing about looping, and that counts as not looping.
    EXPECT_FALSE(states[1].loop);
    EXPECT_FALSE(states[2].loop);  // the state says otherwise than its clip
    // Both states share one loaded clip although they loop differently, so the loop flag has to
    // live in the state and must not be written back to the clip.
    EXPECT_EQ(states[0].clip, states[2].clip);
    EXPECT_FLOAT_EQ(states[1].clip->GetLength(), 0.6f);  // the last event comes after the last key
    ASSERT_EQ(states[1].transitions.size(), 1u);
    const auto& back = states[1].transitions[0];
    EXPECT_EQ(back.to, 0);
    // The file gives no exitTime for this transition, and HasExitTime reports that absence.
    EXPECT_FALSE(back.HasExitTime());
    EXPECT_FLOAT_EQ(back.duration, 0.2f);
    ASSERT_EQ(back.conditions.size(), 1u);
    EXPECT_EQ(back.conditions[0].parameter, 0);
    EXPECT_FALSE(back.conditions[0].value);
    ASSERT_EQ(controller->GetAnyStateTransitions().size(), 1u);
    EXPECT_FLOAT_EQ(controller->GetAnyStateTransitions()[0].exitTime, 0.5f);

    // A new animator starts in the default state with the parameters at their defaults.
    Scene& scene = _application.Get().GetScenes().CreateScene("Test");
    auto& animator = scene.CreateObject("Brawler").AddComponent<Animator>();
    animator.SetController(controller);
    // No frame has run yet: setting the controller is enough to enter the default state and to
    // fill in the parameters.
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_TRUE(animator.GetBool("Attack"));
    EXPECT_FALSE(animator.GetBool("Idle"));
}

TEST_F(AnimatorControllerTest, AMistakeIsOneErrorNamingTheFileAndTheField) {
    struct Case {
        std::string_view controller;
        std::string_view clip;  // written as animations/clips/bad.json when not empty
        // Part of the expected error text. Where the clip is at fault, one case spells out the
        // whole chain from the state's field through the clip's file to the curve, and the others
        // give the clip's own part.
        std::string_view message;
    };
    const Case cases[] = {
        {R"({"states": [{"name": "A", "clip": "animations/clips/idle", "transitions": [{"to": "B", "exitTime": 1}]}]})",
         "", "AnimatorController.states[0].transitions[0].to: there is no state \"B\""},
        {R"({"states": [{"name": "A", "clip": "animations/clips/idle",
             "transitions": [{"to": "A", "conditions": [{"parameter": "Run"}]}]}]})",
         "", "AnimatorController.states[0].transitions[0].conditions[0]: there is no parameter \"Run\""},
        {R"({"parameters": [{"name": "Go", "type": "Trigger"}],
             "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "Go", "value": false}]}],
             "states": [{"name": "A", "clip": "animations/clips/idle"}]})",
         "", "AnimatorController.anyStateTransitions[0].conditions[0]: the trigger \"Go\" can only be waited for"},
        {R"({"states": [{"name": "A", "clip": "animations/clips/idle", "transitions": [{"to": "A"}]}]})", "",
         "AnimatorController.states[0].transitions[0]: a transition needs a condition or an exit time"},
        {R"({"defaultState": "B", "states": [{"name": "A", "clip": "animations/clips/idle"}]})", "",
         "AnimatorController.defaultState: there is no state \"B\""},
        {R"({"states": [{"name": "A", "clip": "animations/clips/missing"}]})", "",
         "AnimatorController.states[0].clip: there is no asset \"animations/clips/missing\""},
        {R"({"states": [{"name": "A", "clip": "animations/clips/bad"}]})",
         R"({"curves": [{"path": "Body", "property": "LocalRotation",
             "keys": [{"time": 0.5, "value": [0, 0, 0]}, {"time": 0.2, "value": [0, 90, 0]}]}]})",
         "states[0].clip: content/animations/clips/bad.json: AnimationClip.curves[0]: key 1 does not come after key 0"},
        {R"({"states": [{"name": "A", "clip": "animations/clips/bad"}]})",
         R"({"length": 0.5, "events": [{"time": 0.75, "operation": "Hit"}]})",
         "AnimationClip: the event \"Hit\" at 0.75 s lies outside the clip's 0.5 s"},
        {R"({"states": [{"name": "A", "clip": "animations/clips/bad"}]})",
         R"({"curves": [{"path": "Body", "property": "Position", "keys": [{"time": 0, "value": [0, 0, 0]}]}]})",
         "AnimationClip.curves[0].property"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        // Each case gets a path of its own, so it cannot be answered by a controller loaded for
        // another case.
        std::string path = "animations/bad" + std::to_string(i);
        Write(path + ".json", cases[i].controller);
        // The last three cases rewrite the same clip file. Releasing the clip first keeps a copy
        // loaded earlier from being used in place of the new text.
        GetAssets().Release("animations/clips/bad");
        // The cases without a clip text come first and do not refer to bad.json, so it does not
        // matter that the file is not there yet.
        if (!cases[i].clip.empty()) Write("animations/clips/bad.json", cases[i].clip);
        try {
            static_cast<void>(GetAssets().LoadNow<AnimatorController>(path));
            // Reached if the load succeeds, which is the failure here. An exception of another
            // type passes the handler below and fails the test as well.
            ADD_FAILURE() << "no ContentError was thrown";
        } catch (const ContentError& error) {
            // The controller's file must be named even when the mistake is in a clip, so that the
            // reader can see who asked for it.
            EXPECT_THAT(error.what(), testing::HasSubstr("content/" + path + ".json"));
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string(cases[i].message)));
        }
    }
}

TEST_F(AnimatorControllerTest, AnAnimatorInATemplateLoadsTheControllerItNames) {
    // With no defaultState given, the animator is expected to start in the one state there is.
    Write("animations/jabber.json", R"({"states": [{"name": "Jab", "clip": "animations/clips/jab"}]})");
    // The jab clip's curve names the path Body, so the template needs a child of that name for the
    // animation to move.
    Write("templates/brawler.json", R"({"name": "Brawler",
        "components": [{"type": "Animator", "controller": "animations/jabber"}],
        "children": [{"name": "Body"}]})");
    Scene& scene = _application.Get().GetScenes().CreateScene("Test");
    SceneObject& brawler = Instantiate(*GetAssets().LoadNow<Template>("templates/brawler"), scene);
    auto* animator = brawler.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // The state is entered as part of instantiating the template, before a frame runs.
    EXPECT_TRUE(animator->IsInState("Jab"));

    _application.RunFrames(1, 0.2);
    // Jab moves Body from z 0 to z 1 in 0.4 s, so one frame of 0.2 s leaves it halfway.
    EXPECT_FLOAT_EQ(brawler.FindChild("Body")->GetTransform().GetLocalPosition().z, 0.5f);
}

}  // namespace
