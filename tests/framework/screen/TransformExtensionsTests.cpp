/*
 * Checks the functions that read or write a single coordinate of a position, in the world or in
 * the parent's space, on a Transform or on its SceneObject. The tables hold these functions as
 * pointers, so one loop body serves three axes and both kinds of target. Each pass resets the
 * child, takes its whole position, writes -7 to one coordinate and expects the other two to stay
 * as they were.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/screen/TransformExtensions.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

using Engine::SceneObject;
using Engine::Transform;

// One coordinate's accessors, for a transform and for its object.
struct Axis {
    const char* name;
    int index;
    float (*get)(const Transform&);
    void (*set)(Transform&, float);
    float (*getOnObject)(const SceneObject&);
    void (*setOnObject)(SceneObject&, float);
};

// Each name appears twice because it is overloaded. The type of the Axis member it initialises
// selects the overload for Transform or the one for SceneObject.
const Axis WorldAxes[] = {
    {"X", 0, GetX, SetX, GetX, SetX},
    {"Y", 1, GetY, SetY, GetY, SetY},
    {"Z", 2, GetZ, SetZ, GetZ, SetZ},
};
const Axis LocalAxes[] = {
    {"LocalX", 0, GetLocalX, SetLocalX, GetLocalX, SetLocalX},
    {"LocalY", 1, GetLocalY, SetLocalY, GetLocalY, SetLocalY},
    {"LocalZ", 2, GetLocalZ, SetLocalZ, GetLocalZ, SetLocalZ},
};

// World positions pass through the parent's turn and scale, which costs some float precision,
// hence the tolerance.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "coordinate " << i;
}

// A child under a parent that is moved, turned a quarter about y and doubled, so that world and local differ in
// every coordinate.
class TransformExtensionsTests : public ::testing::Test {
protected:
    // The quarter turn exchanges x and z, up to sign, so writing the world X has to change the
    // child's local z. World y is 20 + 2 * 2 = 24 where the local one is 2.
    TransformExtensionsTests() {
        parent.GetTransform().SetLocalPosition({10, 20, 30});
        parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
        parent.GetTransform().SetLocalScale(glm::vec3(2));
        ResetChild();
    }

    void ResetChild() { child.GetTransform().SetLocalPosition({1, 2, 3}); }

    ::Testing::TestApplication application;
    // These initialisers use the members above them, so the order must stay: application, scene,
    // parent, child.
    Engine::Scene& scene = application.Get().GetScenes().CreateScene("Test");
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent);
};

TEST_F(TransformExtensionsTests, AWorldCoordinateIsReadAndWrittenAloneInTheWorld) {
    Transform& transform = child.GetTransform();
    for (const Axis& axis : WorldAxes) {
        SCOPED_TRACE(axis.name);
        for (bool onObject : {false, true}) {
            ResetChild();
            glm::vec3 world = transform.GetPosition();
            EXPECT_FLOAT_EQ(onObject ? axis.getOnObject(child) : axis.get(transform), world[axis.index]);
            onObject ? axis.setOnObject(child, -7) : axis.set(transform, -7);
            // `world` is a copy taken before the write, so changing one entry gives the full
            // expected position.
            world[axis.index] = -7;
            ExpectNear(transform.GetPosition(), world);
        }
    }
}

TEST_F(TransformExtensionsTests, ALocalCoordinateIsReadAndWrittenAloneInTheParentsSpace) {
    Transform& transform = child.GetTransform();
    for (const Axis& axis : LocalAxes) {
        SCOPED_TRACE(axis.name);
        for (bool onObject : {false, true}) {
            ResetChild();
            glm::vec3 local = transform.GetLocalPosition();
            EXPECT_EQ(onObject ? axis.getOnObject(child) : axis.get(transform), local[axis.index]);
            onObject ? axis.setOnObject(child, -7) : axis.set(transform, -7);
            local[axis.index] = -7;
            // Compared exactly, unlike the world test: the values are whole numbers in the
            // parent's own space, with no turn or scale applied to them.
            EXPECT_EQ(transform.GetLocalPosition(), local);
        }
    }
}

}  // namespace
}  // namespace Brennic
