/*
 * Checks that position and rotation constraints move their object after a frame's game code has
 * run, so that it follows a source without lagging behind. Each test builds a few objects in a
 * fresh scene, runs whole frames and compares transforms. The blend by weight depends on the
 * object's rest, the pose it had before the constraint moved it, and several tests hinge on when
 * that rest is kept and when it is replaced. The others cover still objects, destroyed sources,
 * and switching a constraint off and on.
 */
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/constraints/Constraints.h"
#include "engine/constraints/PositionConstraint.h"
#include "engine/constraints/RotationConstraint.h"
#include "engine/scene/Scene.h"
#include "support/fixtures/TestApplication.h"

using namespace Engine;

namespace {

testing::AssertionResult IsNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// For unit quaternions the dot product is the cosine of half the angle between the rotations, so
// this limit lets through about half a degree. Both arguments must be normalized.
testing::AssertionResult IsNear(const glm::quat& actual, const glm::quat& expected) {
    // q and -q are the same rotation.
    if (std::abs(glm::dot(actual, expected)) >= 1 - 1e-5f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the rotations differ by "
                                       << glm::degrees(glm::angle(actual * glm::inverse(expected))) << " degrees";
}

// Walks its object along x in OnFrame, as game code would, before the constraint phase.
class Walker : public Component {
public:
    glm::vec3 step{1, 0, 0};

protected:
    // The step is per frame and not per second, so positions can be foretold: from {2, 0, 5} three
    // frames lead to {5, 0, 5}.
    void OnFrame() override { GetTransform().SetLocalPosition(GetTransform().GetLocalPosition() + step); }
};

class ConstraintTest : public testing::Test {
protected:
    // The position is local to the parent, which makes it a world position when there is no
    // parent.
    SceneObject& Create(const char* name, const glm::vec3& position, SceneObject* parent = nullptr) {
        SceneObject& object = _scene.CreateObject(name, parent);
        object.GetTransform().SetLocalPosition(position);
        return object;
    }

    // Declared before the scene, whose initializer uses it.
    Testing::TestApplication _application;
    Scene& _scene = _application.Get().GetScenes().CreateScene("Test");
};

TEST_F(ConstraintTest, FollowsAMovingSourceInTheSameFrameWithTheOffsetInItsParentsAxes) {
    SceneObject& zombie = Create("Zombie", {2, 0, 5});
    zombie.AddComponent<Walker>();
    // Like the game canvas: turned 90 degrees about x, so its y runs up the level.
    SceneObject& canvas = Create("Canvas", {0, 0, 0});
    canvas.GetTransform().SetLocalEulerAngles({90, 0, 0});
    SceneObject& widget = Create("Widget", {0, 0, 0}, &canvas);
    auto& constraint = widget.AddComponent<PositionConstraint>();
    constraint.SetSource(zombie);
    constraint.SetOffset({0, 1.5f, 0});

    // The canvas turns its y axis onto the world's z, so the offset of 1.5 puts the widget at {5,
    // 0, 6.5} once the zombie stands at {5, 0, 5}.
    glm::vec3 canvasUp = canvas.GetTransform().TransformDirection({0, 1, 0});
    for (int frame = 0; frame < 3; ++frame) {
        _application.RunFrames(1);
        // The zombie has moved in this very frame. A constraint applied before its step would
        // leave the widget one unit behind in x.
        EXPECT_TRUE(IsNear(widget.GetTransform().GetPosition(), zombie.GetTransform().GetPosition() + canvasUp * 1.5f))
            << "frame " << frame;
    }
    EXPECT_TRUE(IsNear(zombie.GetTransform().GetPosition(), {5, 0, 5}));

    // Moving the parent moves the widget away; the constraint brings it back over the zombie.
    zombie.GetComponent<Walker>()->SetEnabled(false);
    // As a child the widget is carried along by 3 in z. The zombie stands still now, so only the
    // constraint can bring it back.
    canvas.GetTransform().SetPosition({0, 0, 3});
    _application.RunFrames(1);
    EXPECT_TRUE(IsNear(widget.GetTransform().GetPosition(), zombie.GetTransform().GetPosition() + canvasUp * 1.5f));
}

TEST_F(ConstraintTest, WeightBlendsFromWhereTheObjectRests) {
    SceneObject& source = Create("Source", {10, 0, 0});
    SceneObject& follower = Create("Follower", {0, 0, 0});
    auto& constraint = follower.AddComponent<PositionConstraint>();
    constraint.SetSource(source);
    constraint.SetWeight(0.5f);
    _application.RunFrames(1);
    // Halfway from the rest at 0 to the source at 10.
    EXPECT_TRUE(IsNear(follower.GetTransform().GetPosition(), {5, 0, 0}));

    // The blend starts from the rest each time, not from where the constraint left the object.
    source.GetTransform().SetPosition({20, 0, 0});
    // Two frames, to expose a blend that feeds on its own result: from 5 it would creep to 12.5
    // and then 16.25 instead of staying at 10.
    _application.RunFrames(2);
    EXPECT_TRUE(IsNear(follower.GetTransform().GetPosition(), {10, 0, 0}));

    // Someone else moving the object gives it a new rest.
    follower.GetTransform().SetPosition({0, 4, 0});
    _application.RunFrames(1);
    // Halfway from the new rest {0, 4, 0} to the source at {20, 0, 0}.
    EXPECT_TRUE(IsNear(follower.GetTransform().GetPosition(), {10, 2, 0}));

    // Weight 0 gives the object back to its rest, so the rest must have survived the frames in
    // between.
    constraint.SetWeight(0);
    _application.RunFrames(1);
    EXPECT_TRUE(IsNear(follower.GetTransform().GetPosition(), {0, 4, 0}));
    // Weights above 1 are clamped, so the object lands on the source and not beyond it.
    constraint.SetWeight(7);
    EXPECT_EQ(constraint.GetWeight(), 1);
    _application.RunFrames(1);
    EXPECT_TRUE(IsNear(follower.GetTransform().GetPosition(), {20, 0, 0}));
}

TEST_F(ConstraintTest, LeavesAStillObjectAlone) {
    SceneObject& source = Create("Source", {1, 2, 3});
    SceneObject& follower = Create("Follower", {0, 0, 0});
    follower.AddComponent<PositionConstraint>().SetSource(source);
    _application.RunFrames(1);
    // Taken after the first frame, in which the constraint still had to move the follower.
    uint64_t settled = follower.GetTransform().GetVersion();
    _application.RunFrames(5);
    // A position written again with the same value would look right yet could change the version,
    // which is why the version is compared and not the position.
    EXPECT_EQ(follower.GetTransform().GetVersion(), settled) << "nothing moved, so nothing was written";

    source.GetTransform().SetPosition({4, 2, 3});
    _application.RunFrames(1);
    EXPECT_NE(follower.GetTransform().GetVersion(), settled);
    EXPECT_TRUE(IsNear(follower.GetTransform().GetPosition(), {4, 2, 3}));
}

TEST_F(ConstraintTest, StopsQuietlyWhenItsSourceIsDestroyed) {
    SceneObject& source = Create("Source", {1, 0, 0});
    SceneObject& follower = Create("Follower", {0, 0, 0});
    auto& position = follower.AddComponent<PositionConstraint>();
    position.SetSource(source);
    follower.AddComponent<RotationConstraint>().SetSource(source);
    _application.RunFrames(1);

    // A weak pointer does not keep the source alive, so it can tell whether anything else still
    // does.
    std::weak_ptr<Object> memory = source.weak_from_this();
    // The reference to the source must not be used from here on, as its memory may go during the
    // next frames.
    source.Destroy();
    _application.RunFrames(3);
    EXPECT_EQ(_application.GetLog().GetErrorCount(), 0);
    EXPECT_FALSE(position.GetSource());
    // Without a source the follower stays where it was last put and does not return to its rest at
    // 0.
    EXPECT_TRUE(IsNear(follower.GetTransform().GetPosition(), {1, 0, 0}));
    EXPECT_TRUE(memory.expired()) << "the constraints let go of the dead source";

    // A constraint that lost its source is still usable and takes up a new one.
    SceneObject& next = Create("Next", {0, 0, 7});
    position.SetSource(next);
    _application.RunFrames(1);
    EXPECT_TRUE(IsNear(follower.GetTransform().GetPosition(), {0, 0, 7}));
}

TEST_F(ConstraintTest, TakesPartOnlyWhileActiveAndEnabled) {
    SceneObject& source = Create("Source", {1, 0, 0});
    SceneObject& follower = Create("Follower", {0, 0, 0});
    auto& constraint = follower.AddComponent<PositionConstraint>();
    constraint.SetSource(source);
    // An object cannot follow itself. The refused call leaves the earlier source in place, as the
    // moves below show.
    EXPECT_THROW(constraint.SetSource(follower), InvalidOperationError);
    _application.RunFrames(1);

    // Moves the source, runs one frame and returns the follower's x, so each check reads as
    // "source there, follower here".
    auto moveSourceTo = [&](float x) {
        source.GetTransform().SetPosition({x, 0, 0});
        _application.RunFrames(1);
        return follower.GetTransform().GetPosition().x;
    };
    constraint.SetConstraintActive(false);
    // An inactive constraint leaves the follower at 1, where the last active frame put it.
    EXPECT_EQ(moveSourceTo(2), 1);
    constraint.SetConstraintActive(true);
    EXPECT_EQ(moveSourceTo(3), 3);
    constraint.SetEnabled(false);
    // Disabling the component has the same effect: the follower stays at 3.
    EXPECT_EQ(moveSourceTo(4), 3);
    constraint.SetEnabled(true);
    EXPECT_EQ(moveSourceTo(5), 5);
    EXPECT_EQ(Constraints::Get().GetCount(), 1u);
    follower.Destroy();
    _application.RunFrames(1);
    // The destroyed follower's constraint must leave the shared list, or later frames would still
    // visit it.
    EXPECT_EQ(Constraints::Get().GetCount(), 0u);
}

TEST_F(ConstraintTest, RotationFollowsTheSourceTurnedByTheOffset) {
    SceneObject& source = Create("Source", {0, 0, 0});
    source.GetTransform().SetLocalEulerAngles({0, 40, 0});
    SceneObject& parent = Create("Parent", {0, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({90, 0, 0});
    SceneObject& follower = Create("Follower", {0, 0, 0}, &parent);
    auto& constraint = follower.AddComponent<RotationConstraint>();
    constraint.SetSource(source);
    glm::quat offset = glm::angleAxis(glm::radians(15.0f), glm::vec3(1, 0, 0));
    constraint.SetOffset(offset);
    _application.RunFrames(1);
    // The offset stands on the right of the product, so it turns about the source's own axes.
    // World rotations are compared, so the parent's 90 degrees must have been cancelled out.
    EXPECT_TRUE(IsNear(follower.GetTransform().GetRotation(), source.GetTransform().GetRotation() * offset));

    source.GetTransform().SetLocalEulerAngles({0, 80, 0});
    _application.RunFrames(1);
    EXPECT_TRUE(IsNear(follower.GetTransform().GetRotation(), source.GetTransform().GetRotation() * offset));

    // Half the weight turns halfway from the rest, which here is no turn at all under the parent.
    constraint.SetOffset(glm::quat(1, 0, 0, 0));
    constraint.SetWeight(0.5f);
    // Writing the rotation from outside sets a new rest, here the identity, as glm::quat takes w
    // first.
    follower.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    _application.RunFrames(1);
    // The source's world rotation expressed in the parent's space, since the blend is checked on
    // the local rotation.
    glm::quat target = glm::inverse(parent.GetTransform().GetRotation()) * source.GetTransform().GetRotation();
    EXPECT_TRUE(IsNear(follower.GetTransform().GetLocalRotation(), glm::slerp(glm::quat(1, 0, 0, 0), target, 0.5f)));
}

}  // namespace
