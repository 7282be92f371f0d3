/*
 * Drives scenes, objects and components through whole frames of a test application and checks the
 * order of hooks, the life of destroyed objects, transforms and their change numbers, and scene
 * loads. Small components write their hooks to one shared list, or destroy themselves, wait or
 * throw, and the tests compare what is left after a set number of frames. The fixture gives a test
 * its own application and an emptied list. Some effects come inside the call and others only in a
 * later frame, so where a test runs its frames is part of what it checks.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"
#include "support/fixtures/TestApplication.h"

using namespace Engine;

namespace {

// Outlives the components that write to it, so one test's entries would last into the next if they
// were not cleared.
std::vector<std::string> hooks;

// The tag is read when a hook runs, not when the component is added. On an active object
// AddComponent has already run OnCreated and OnActivated when it returns, so a tag set on its
// result shows only in later entries.
struct Recorder : Component {
    std::string tag = "r";
    void OnCreated() override { hooks.push_back(tag + ".created"); }
    void OnActivated() override { hooks.push_back(tag + ".activated"); }
    void OnDeactivated() override { hooks.push_back(tag + ".deactivated"); }
    void OnStarted() override { hooks.push_back(tag + ".started"); }
    void OnFrame() override { hooks.push_back(tag + ".frame"); }
    void OnDestroyed() override { hooks.push_back(tag + ".destroyed"); }
};

// The negative order puts it before a plain Recorder, which declares none. The tag is set in the
// constructor, so even the created entry carries it.
struct Early : Recorder {
    static constexpr int ExecutionOrder = -10;
    Early() { tag = "early"; }
};

// Destroys its object twice within one hook: the second call must be harmless, and GetObject must
// still work after the first.
struct SelfDestroying : Component {
    int frames = 0;
    void OnFrame() override {
        ++frames;
        GetObject().Destroy();
        GetObject().Destroy();
    }
};

struct Idle : Component {};

struct Worker : Component {
    int steps = 0;
    // Each round waits before it counts, so a caller that destroys the object right after the call
    // still has all three increments ahead of it.
    Task<> WorkTask() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ++steps;  // touches this component's memory after its object is gone
        }
    }
};

// Throws again in each frame, so the error count also tells whether a component that failed once
// is still called.
struct Thrower : Component {
    void OnFrame() override { throw InvalidOperationError("thrown from a hook"); }
};

class SceneTests : public testing::Test {
protected:
    // Runs after the fixture's members are built, so entries left by an earlier test's teardown go
    // too.
    void SetUp() override { hooks.clear(); }
    Testing::TestApplication app;
    // Must stay below `app`: members are initialised in the order they are declared, and this one
    // refers into the application.
    SceneManager& scenes = app.Get().GetScenes();
};

}  // namespace

TEST_F(SceneTests, RunsTheHooksInTheirOrder) {
    Scene& scene = scenes.CreateScene("Test");
    SceneObject& object = scene.CreateObject("object");
    object.AddComponent<Recorder>();
    // Both hooks ran inside AddComponent, as no frame has passed yet; OnStarted waits for the
    // first frame.
    EXPECT_EQ(hooks, (std::vector<std::string>{"r.created", "r.activated"}));
    app.RunFrames(2);
    // Deactivating first means that Destroy has only the destroyed hook left to run: the expected
    // list holds a single "r.deactivated", and the third frame adds no "r.frame".
    object.SetActive(false);
    object.Destroy();
    app.RunFrames(1);
    EXPECT_EQ(hooks, (std::vector<std::string>{"r.created", "r.activated", "r.started", "r.frame", "r.frame",
                                               "r.deactivated", "r.destroyed"}));
}

TEST_F(SceneTests, AnInactiveObjectIsCreatedWhenFirstActivated) {
    Scene& scene = scenes.CreateScene("Test");
    SceneObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    // The child's own active flag is untouched; the inactive parent alone holds back even
    // OnCreated.
    scene.CreateObject("child", &parent).AddComponent<Recorder>();
    app.RunFrames(1);
    EXPECT_TRUE(hooks.empty());
    parent.SetActive(true);
    // No frame runs after SetActive, so the hooks held back must run inside that call.
    EXPECT_EQ(hooks, (std::vector<std::string>{"r.created", "r.activated"}));
}

TEST_F(SceneTests, ExecutionOrderHoldsAcrossObjectsAndTiesGoByCreation) {
    Scene& scene = scenes.CreateScene("Test");
    // Built outside any scene, so no hook runs until AddRoot and all three components are in place
    // by then. On a live object "first" would be created before Early was added, and under the tag
    // "r".
    auto root = SceneObject::Create("late");
    root->AddComponent<Recorder>().tag = "first";
    root->AddComponent<Early>();
    root->AddComponent<Recorder>().tag = "second";
    scene.AddRoot(root);
    app.RunFrames(1);
    std::vector<std::string> frames;
    for (auto& hook : hooks) {
        // Keeps the frame entries alone, as the created, activated and started entries stand in
        // the same list.
        if (hook.ends_with(".frame")) frames.push_back(hook);
    }
    EXPECT_EQ(hooks.front(), "early.created");
    EXPECT_EQ(frames, (std::vector<std::string>{"early.frame", "first.frame", "second.frame"}));
}

TEST_F(SceneTests, AnObjectMayDestroyItselfFromItsOwnHook) {
    Scene& scene = scenes.CreateScene("Test");
    SceneObject& object = scene.CreateObject("object");
    auto& destroying = object.AddComponent<SelfDestroying>();
    // The child gives the parent's destruction something to carry along, and its recorder shows
    // when that happened.
    scene.CreateObject("child", &object).AddComponent<Recorder>();
    Ref<SelfDestroying> ref(destroying);
    // The object goes in the first frame; the other two would show a hook that still ran on it.
    app.RunFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scenes.GetObjectCount(), 0u);
    EXPECT_EQ(hooks.back(), "r.destroyed") << "children are destroyed with their parent";
}

TEST_F(SceneTests, AComponentsTaskGoesOnAfterItsObjectIsDestroyed) {
    Scene& scene = scenes.CreateScene("Test");
    SceneObject& object = scene.CreateObject("object");
    Worker& worker = object.AddComponent<Worker>();
    Ref<Worker> ref(worker);
    auto task = worker.WorkTask();
    // Destroyed before any frame has run, so all of the task's increments fall after this call.
    object.Destroy();
    app.RunFrames(4);
    // The reference reads as empty although the task still used the component's memory: it tells
    // that the object was destroyed, not that the memory was freed.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(SceneTests, AFailingHookIsLoggedAndTheFrameGoesOn) {
    Scene& scene = scenes.CreateScene("Test");
    scene.CreateObject("thrower").AddComponent<Thrower>();
    scene.CreateObject("recorder").AddComponent<Recorder>();
    app.RunFrames(2);
    // One error for each of the two frames. The recorder was created after the thrower and shares
    // its order, so its two frame entries show that the rest of the same frame still ran.
    EXPECT_EQ(app.GetLog().GetErrorCount(), 2);
    EXPECT_TRUE(app.GetLog().Contains("thrown from a hook"));
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "r.frame"), 2);
}

TEST_F(SceneTests, ComponentsWithoutAFrameHookLeaveTheFrame) {
    Scene& scene = scenes.CreateScene("Test");
    for (int i = 0; i < 100; ++i) scene.CreateObject("idle").AddComponent<Idle>();
    app.RunFrames(2);
    EXPECT_EQ(scenes.GetObjectCount(), 100u);
}

TEST_F(SceneTests, TransformsFollowTheirParents) {
    Scene& scene = scenes.CreateScene("Test");
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    parent.GetTransform().SetLocalPosition({0, 0, 5});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    // A turn of 90 degrees about Y takes the child's (1, 0, 0) to (0, 0, -1); the parent's (0, 0,
    // 5) added to that gives (0, 0, 4).
    glm::vec3 position = child.GetTransform().GetPosition();
    EXPECT_NEAR(position.x, 0, 1e-5);
    EXPECT_NEAR(position.z, 4, 1e-5);
    // With true as the second argument the local position is worked out anew: without a parent it
    // has to become (0, 0, 4) for the child to stay put.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.GetTransform().GetPosition().z, 4, 1e-5) << "keeps its world position when asked";
    EXPECT_EQ(scene.FindObject("child"), &child);
}

TEST_F(SceneTests, ABranchsChangeNumbersGrowWithEveryChangeBelowAndOnlyThere) {
    Scene& scene = scenes.CreateScene("Test");
    SceneObject& root = scene.CreateObject("root");
    SceneObject& branch = scene.CreateObject("branch", &root);
    SceneObject& leaf = scene.CreateObject("leaf", &branch);
    SceneObject& other = scene.CreateObject("other", &root);
    // Structure counts changes of children, order and active state; subtree also counts moves.
    struct Seen {
        uint64_t structure, subtree;
    };
    auto seen = [](const SceneObject& object) {
        return Seen{object.GetStructureVersion(), object.GetSubtreeVersion()};
    };
    // Which of root, branch and other changed their structure and subtree numbers.
    auto expectChanged = [&](auto change, bool structure, bool otherToo, const char* what) {
        // Taken right before the change, so numbers that earlier calls raised do not count.
        Seen rootBefore = seen(root);
        Seen branchBefore = seen(branch);
        Seen otherBefore = seen(other);
        change();
        // Root and branch lie on the path of each change below, so their subtree numbers must grow
        // in all cases; only the structure numbers and `other` differ.
        EXPECT_GT(root.GetSubtreeVersion(), rootBefore.subtree) << what;
        EXPECT_GT(branch.GetSubtreeVersion(), branchBefore.subtree) << what;
        // Compares two truths, so a false expectation is checked as well: the number must then
        // stay as it was.
        EXPECT_EQ(root.GetStructureVersion() > rootBefore.structure, structure) << what;
        EXPECT_EQ(branch.GetStructureVersion() > branchBefore.structure, structure) << what;
        EXPECT_EQ(other.GetSubtreeVersion() > otherBefore.subtree, otherToo) << what;
    };
    expectChanged([&] { leaf.GetTransform().SetLocalPosition({1, 2, 3}); }, false, false, "a leaf moved");
    expectChanged([&] { leaf.SetActive(false); }, true, false, "a leaf deactivated");
    expectChanged([&] { leaf.SetActive(true); }, true, false, "a leaf activated");
    expectChanged([&] { scene.CreateObject("sibling", &branch); }, true, false, "a child added");
    expectChanged([&] { leaf.SetAsLastSibling(); }, true, false, "an order changed");
    // The adopted object counts as changed itself, though nothing beneath it did, because it now
    // hangs from another parent.
    expectChanged([&] { other.SetParent(&branch); }, true, true, "a branch adopted");
    // A change above reaches down: scaling the root alters where `other` stands, so its subtree
    // number grows while no structure number does.
    expectChanged([&] { root.GetTransform().SetLocalScale({2, 2, 2}); }, false, true, "the root scaled");
}

// Moves that follow each other with no read between stop where an earlier one marked; whoever reads afterwards still
// sees every object that moved, or lies above or below one that did, as changed, and every world position is new.
TEST_F(SceneTests, MovesWithNoReadBetweenStillShowEveryChangeAndEveryNewPosition) {
    Scene& scene = scenes.CreateScene("Test");
    SceneObject& root = scene.CreateObject("root");
    SceneObject& body = scene.CreateObject("body", &root);
    SceneObject& arm = scene.CreateObject("arm", &body);
    SceneObject& hand = scene.CreateObject("hand", &arm);
    SceneObject& leg = scene.CreateObject("leg", &body);
    SceneObject& other = scene.CreateObject("other", &root);
    // Fixes the index used by the rows of `moved` and `below`: root, body, arm, hand, leg, other.
    // The arm holds the hand, the body holds arm and leg, and the root holds body and other.
    const std::vector<SceneObject*> all = {&root, &body, &arm, &hand, &leg, &other};
    struct Seen {
        uint64_t version, subtree;
    };
    // Asking for the numbers is the read that ends a run of moves, so it must not be called
    // between the moves of one case.
    auto read = [&] {
        std::vector<Seen> seen;
        for (SceneObject* object : all)
            seen.push_back({object->GetTransform().GetVersion(), object->GetSubtreeVersion()});
        return seen;
    };
    struct Case {
        const char* name;
        std::function<void()> moves;
        std::vector<bool> moved;  // by object in `all`: whether its transform moved
        std::vector<bool> below;  // whether something in its subtree moved
    };
    // The cases run in turn on one tree. Each sets values its transforms did not hold before, so
    // that each is a real change, and the one that gives the leg a new parent has to come last
    // because the rows before it count on the leg being under the body.
    const std::vector<Case> cases = {
        {"a joint, then the one above it",
         [&] {
             // The body's move then meets an arm and a hand that are already marked, and must
             // still reach the leg, which the arm's move did not touch.
             arm.GetTransform().SetLocalPosition({1, 0, 0});
             body.GetTransform().SetLocalPosition({0, 2, 0});
         },
         {false, true, true, true, true, false},
         {true, true, true, true, true, false}},
        {"a model, then a joint inside it, then another",
         [&] {
             // The reverse order: the later moves start inside a part that the body's move has
             // marked already.
             body.GetTransform().SetLocalPosition({0, 3, 0});
             hand.GetTransform().SetLocalPosition({0, 0, 1});
             leg.GetTransform().SetLocalEulerAngles({0, 0, 90});
         },
         {false, true, true, true, true, false},
         {true, true, true, true, true, false}},
        {"two leaves of one branch",
         [&] {
             // The leaves meet at the body. Only the two of them moved, but arm, body and root
             // each have one of them below.
             hand.GetTransform().SetLocalPosition({0, 0, 2});
             leg.GetTransform().SetLocalScale({2, 2, 2});
         },
         {false, false, false, true, true, false},
         {true, true, true, true, true, false}},
        {"a leaf, then a stranger",
         [&] {
             // The two share nothing but the root, so body and arm change through the hand and
             // `other` through itself.
             hand.GetTransform().SetLocalPosition({0, 0, 3});
             other.GetTransform().SetLocalPosition({5, 0, 0});
         },
         {false, false, false, true, false, true},
         {true, true, true, true, false, true}},
        {"a joint's position, then its turn",
         [&] {
             // Two changes to one transform before a read need only show as a different number,
             // not as two steps.
             hand.GetTransform().SetLocalPosition({0, 0, 5});
             hand.GetTransform().SetLocalEulerAngles({0, 90, 0});
         },
         {false, false, false, true, false, false},
         {true, true, true, true, false, false}},
        {"a leaf that moved, then went to another branch",
         [&] {
             // Both the old and the new parent must show the change: body and other are true in
             // `below`, while arm and hand, beside the leg, stay as they were.
             leg.GetTransform().SetLocalPosition({3, 0, 0});
             leg.SetParent(&other);
         },
         {false, false, false, false, true, false},
         {true, true, false, false, true, true}},
    };
    for (const Case& test : cases) {
        // Reads before the moves too, so what the previous case left unread is not counted here.
        std::vector<Seen> before = read();
        test.moves();
        std::vector<Seen> after = read();
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(after[i].version != before[i].version, test.moved[i]) << test.name << ": " << all[i]->GetName();
            EXPECT_EQ(after[i].subtree != before[i].subtree, test.below[i]) << test.name << ": " << all[i]->GetName();
        }
    }
    // The hand stands where all of its parents' moves put it, whichever order they came in.
    body.GetTransform().SetLocalPosition({0, 10, 0});
    arm.GetTransform().SetLocalPosition({1, 0, 0});
    body.GetTransform().SetLocalPosition({0, 20, 0});
    hand.GetTransform().SetLocalPosition({0, 0, 4});
    // The root is still at zero, so the sum is the arm's 1 in x, the body's last 20 in y (its 10
    // was replaced) and the hand's 4 in z.
    glm::vec3 position = hand.GetTransform().GetPosition();
    EXPECT_NEAR(position.x, 1, 1e-5);
    EXPECT_NEAR(position.y, 20, 1e-5);
    EXPECT_NEAR(position.z, 4, 1e-5);
    root.GetTransform().SetLocalPosition({100, 0, 0});
    EXPECT_NEAR(hand.GetTransform().GetPosition().x, 101, 1e-5) << "a move above a clean subtree dirties it again";
}

// A change that follows a read is new to that reader, even on a transform that moved just before the read.
TEST_F(SceneTests, AChangeAfterAReadIsSeenThoughTheTransformMovedJustBefore) {
    Scene& scene = scenes.CreateScene("Test");
    SceneObject& root = scene.CreateObject("root");
    SceneObject& joint = scene.CreateObject("joint", &root);
    SceneObject& mesh = scene.CreateObject("mesh", &joint);
    mesh.GetTransform().SetLocalPosition({1, 0, 0});
    joint.GetTransform().SetLocalPosition({0, 2, 0});
    // These reads end the run of moves above. If the joint still passed for marked afterwards, its
    // turn below would go unseen by this reader.
    const uint64_t joint1 = joint.GetTransform().GetVersion();
    const uint64_t mesh1 = mesh.GetTransform().GetVersion();
    const uint64_t root1 = root.GetSubtreeVersion();
    joint.GetTransform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_GT(joint.GetTransform().GetVersion(), joint1);
    EXPECT_GT(mesh.GetTransform().GetVersion(), mesh1);
    EXPECT_GT(root.GetSubtreeVersion(), root1);
    // The turn takes the mesh's (1, 0, 0) to (0, 0, -1), and the joint's (0, 2, 0) lifts it to (0,
    // 2, -1).
    glm::vec3 position = mesh.GetTransform().GetPosition();
    EXPECT_NEAR(position.x, 0, 1e-5);
    EXPECT_NEAR(position.y, 2, 1e-5);
    EXPECT_NEAR(position.z, -1, 1e-5);
}

TEST_F(SceneTests, ALoadIsHeldAtNineTenthsUntilAllowedAndASingleLoadUnloadsTheRest) {
    std::vector<std::string> built;
    // Fills a scene that is being loaded. CreateScene does not call it, as `built` is still empty
    // after "First" is made.
    scenes.SetSceneBuilder([&](Scene& scene) {
        built.push_back(scene.GetName());
        // The tag is set after AddComponent and yet the created entry carries it, because hooks
        // wait until the loaded scene is let in.
        scene.CreateObject(scene.GetName() + "Root").AddComponent<Recorder>().tag = scene.GetName();
    });
    Scene& first = scenes.CreateScene("First");
    SceneObject& kept = first.CreateObject("kept");
    Ref<SceneObject> keptRef(kept);
    Ref<SceneObject> dropped(first.CreateObject("dropped"));
    scenes.KeepAcrossLoads(kept);

    auto load = scenes.LoadSceneAsync("Second", LoadSceneMode::Single);
    // Set before any frame runs, so the load cannot finish ahead of it.
    load->SetAllowSceneActivation(false);
    EXPECT_TRUE(built.empty()) << "a load finishes in a later frame";
    app.RunFrames(3);
    EXPECT_EQ(built, std::vector<std::string>{"Second"});
    EXPECT_FLOAT_EQ(load->GetProgress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(hooks.empty()) << "a held scene's objects exist but do not run";
    // The old scene's objects live until the new scene takes over, not just until it is built.
    EXPECT_TRUE(dropped);

    load->SetAllowSceneActivation(true);
    app.RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->GetProgress(), 1);
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Second");
    // Both objects belonged to "First"; only the one named to KeepAcrossLoads outlives the single
    // load.
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(hooks.front(), "Second.created");

    // A load may activate by default, so two frames finish it with no further call.
    auto additive = scenes.LoadSceneAsync("Third", LoadSceneMode::Additive);
    app.RunFrames(2);
    EXPECT_TRUE(additive->IsDone());
    EXPECT_NE(scenes.FindScene("Second"), nullptr);
    EXPECT_NE(scenes.FindScene("Third"), nullptr);
}

TEST_F(SceneTests, AFailedSceneBuildIsReportedAndLeavesNoScene) {
    // The exception must not leave RunFrames: it ends the load as done, with its message in
    // GetError, and the unfinished scene is taken away.
    scenes.SetSceneBuilder([](Scene&) { throw ContentError("content/scenes/Broken.json: no such file"); });
    auto load = scenes.LoadSceneAsync("Broken", LoadSceneMode::Additive);
    app.RunFrames(2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(load->GetError().find("no such file"), std::string::npos);
    EXPECT_EQ(scenes.FindScene("Broken"), nullptr);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 1);
}

TEST_F(SceneTests, ALoadAskedForEarlyInAFrameIsStillBuiltInALaterOne) {
    int builds = 0;
    scenes.SetSceneBuilder([&](Scene&) { ++builds; });
    std::shared_ptr<SceneLoad> load;
    int id = app.Get().AddFrameCallback(FramePhase::Input, [&] {
        // The callback runs in each frame; without the check the second one would ask for another
        // load.
        if (!load) load = scenes.LoadSceneAsync("Early", LoadSceneMode::Additive);
    });
    app.RunFrames(1);
    EXPECT_EQ(builds, 0);
    app.RunFrames(1);
    EXPECT_EQ(builds, 1);
    // The callback refers to locals of this test, while the application lives on in the fixture,
    // so it is taken out before they go.
    app.Get().RemoveFrameCallback(id);
}
