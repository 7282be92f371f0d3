/*
 * Casts rays at box colliders in a scene and checks which box is hit, at what distance and with
 * what normal. AddBox places a collider and FirstHit reduces a raycast to the name of the object
 * hit. Boxes are one unit wide unless resized, so the shared ray along z enters a box centred at z
 * = 5 at distance 4.5. Layers, transforms and enabled states change between casts without a frame
 * being run, which shows that a query works from the current state.
 */
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "support/fixtures/TestApplication.h"

using namespace Engine;

namespace {

// Compares by the distance between the points, not per component, and returns a result that prints
// both points on failure.
testing::AssertionResult IsNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

constexpr int GroundLayer = 1;
constexpr int EntityLayer = 2;
constexpr float Far = 1000;
const Ray AlongZ({0, 0, 0}, {0, 0, 1});

class PhysicsTest : public testing::Test {
protected:
    // The position is local, so with a parent given the box is placed relative to it.
    BoxCollider& AddBox(const char* name, const glm::vec3& position, int layer, SceneObject* parent = nullptr) {
        SceneObject& object = _scene.CreateObject(name, parent);
        object.SetLayer(layer);
        object.GetTransform().SetLocalPosition(position);
        return object.AddComponent<BoxCollider>();
    }
    // The name of the object the ray hits first, or "" for none.
    std::string FirstHit(const Ray& ray, uint32_t mask, float maxDistance = Far) {
        RaycastHit hit;
        // The hit is read only when the raycast reports one.
        return GetPhysics().Raycast(ray, maxDistance, mask, hit) ? hit.object->GetName() : "";
    }
    Physics& GetPhysics() { return Physics::Get(); }

    Testing::TestApplication _application;
    // Built from _application, so it has to be declared after it.
    Scene& _scene = _application.Get().GetScenes().CreateScene("Test");
};

TEST_F(PhysicsTest, RayHitsTheNearestBoxOnTheMaskedLayers) {
    BoxCollider& near = AddBox("Near", {0, 0, 5}, GroundLayer);
    AddBox("Middle", {0, 0, 10}, EntityLayer);
    AddBox("Far", {0, 0, 15}, GroundLayer);
    // Nearest along z, but it spans x from 2.5 to 3.5 and the ray at x = 0 passes it by.
    AddBox("Aside", {3, 0, 2}, EntityLayer);

    RaycastHit hit;
    ASSERT_TRUE(GetPhysics().Raycast(AlongZ, Far, LayerMask::Everything, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_EQ(hit.object, &near.GetObject());
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_TRUE(IsNear(hit.point, {0, 0, 4.5f}));
    EXPECT_TRUE(IsNear(hit.normal, {0, 0, -1}));

    struct Case {
        uint32_t mask;
        float maxDistance;
        const char* expected;
    };
    // The maximum distance is inclusive: the front of Near is at 4.5, so 4.5 reaches it and 4.4
    // does not. Middle begins at 9.5, beyond a limit of 9.
    const Case cases[] = {
        {LayerMask::FromLayer(EntityLayer), Far, "Middle"},
        {LayerMask::FromLayers({GroundLayer, EntityLayer}), Far, "Near"},
        {LayerMask::FromLayer(7), Far, ""},
        {LayerMask::Nothing, Far, ""},
        {LayerMask::Everything, 4.4f, ""},
        {LayerMask::Everything, 4.5f, "Near"},
        {LayerMask::FromLayer(EntityLayer), 9, ""},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(FirstHit(AlongZ, entry.mask, entry.maxDistance), entry.expected)
            << "mask " << entry.mask << " within " << entry.maxDistance;
    }

    // The layer is read at the query, so moving an object to another layer takes effect at once.
    near.GetObject().SetLayer(EntityLayer);
    EXPECT_EQ(FirstHit(AlongZ, LayerMask::FromLayer(GroundLayer)), "Far");
    // Near now shares its layer with Middle and wins because it is closer, 4.5 against 9.5.
    EXPECT_EQ(FirstHit(AlongZ, LayerMask::FromLayer(EntityLayer)), "Near");
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    BoxCollider& near = AddBox("Near", {0, 0, 5}, GroundLayer);
    AddBox("Far", {0, 0, 15}, GroundLayer);
    // Near hides Far on this ray, so the name returned tells whether Near took part in the query.
    ASSERT_EQ(FirstHit(AlongZ, LayerMask::Everything), "Near");

    near.SetEnabled(false);
    EXPECT_EQ(FirstHit(AlongZ, LayerMask::Everything), "Far");
    near.SetEnabled(true);
    EXPECT_EQ(FirstHit(AlongZ, LayerMask::Everything), "Near");

    near.GetObject().SetActive(false);
    EXPECT_EQ(FirstHit(AlongZ, LayerMask::Everything), "Far");
    near.GetObject().SetActive(true);
    EXPECT_EQ(FirstHit(AlongZ, LayerMask::Everything), "Near");

    // A collider under an inactive parent is inactive too.
    SceneObject& holder = _scene.CreateObject("Holder");
    AddBox("Child", {0, 0, 2}, GroundLayer, &holder);
    EXPECT_EQ(FirstHit(AlongZ, LayerMask::Everything), "Child");
    holder.SetActive(false);
    EXPECT_EQ(FirstHit(AlongZ, LayerMask::Everything), "Near");

    near.GetObject().Destroy();
    _application.RunFrames(1);
    EXPECT_EQ(FirstHit(AlongZ, LayerMask::Everything), "Far");
    // Only Far is counted: Near is gone, and Child still exists but is inactive under its holder.
    EXPECT_EQ(GetPhysics().GetColliderCount(), 1u);
}

TEST_F(PhysicsTest, RayHitsARotatedAndScaledBoxWhereItStands) {
    // Stretched four times along its local z, then turned so that this axis runs along the world's x.
    BoxCollider& plank = AddBox("Plank", {0, 0, 10}, GroundLayer);
    plank.GetTransform().SetLocalScale({1, 1, 4});
    plank.GetTransform().SetLocalEulerAngles({0, 90, 0});
    struct Case {
        float x;
        bool hits;
    };
    // The plank is 4 long and centred on x = 0, so it reaches from -2 to 2: a ray at -1.9 hits and
    // one at 2.1 misses. Without the turn it would reach only to 0.5, and 1.5 would miss.
    for (Case entry : {Case{0, true}, Case{1.5f, true}, Case{-1.9f, true}, Case{2.1f, false}}) {
        RaycastHit hit;
        bool hits = GetPhysics().Raycast(Ray({entry.x, 0, 0}, {0, 0, 1}), Far, LayerMask::Everything, hit);
        ASSERT_EQ(hits, entry.hits) << "at x = " << entry.x;
        if (!hits) continue;
        // After the turn the plank is one unit thick along the world's z, so its front is at 10 -
        // 0.5.
        EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
        EXPECT_TRUE(IsNear(hit.normal, {0, 0, -1}));
    }

    // Under a parent stretched along x, a child turned 30 degrees is sheared: its faces are not square to its axes,
    // and its normals must follow the faces.
    SceneObject& stretched = _scene.CreateObject("Stretched");
    stretched.GetTransform().SetLocalScale({3, 1, 1});
    BoxCollider& sheared = AddBox("Sheared", {0, 0, 20}, EntityLayer, &stretched);
    sheared.GetTransform().SetLocalEulerAngles({0, 30, 0});
    RaycastHit hit;
    ASSERT_TRUE(GetPhysics().Raycast(AlongZ, Far, LayerMask::FromLayer(EntityLayer), hit));
    const Transform& transform = sheared.GetTransform();
    // In local space the box is again an upright unit cube, whatever the shear, so a point on a
    // side face has x or z at 0.5 from the centre.
    glm::vec3 local = transform.InverseTransformPoint(hit.point);
    EXPECT_NEAR(glm::max(glm::abs(local.x), glm::abs(local.z)), 0.5f, 1e-4f) << "the point is on a side face";
    // The face the ray entered is the one whose local normal points most against the ray.
    glm::vec3 localNormal = glm::abs(local.x) > glm::abs(local.z) ? glm::vec3(glm::sign(local.x), 0, 0)
                                                                  : glm::vec3(0, 0, glm::sign(local.z));
    // Subtracting the transformed origin removes the translation and leaves an edge direction. Two
    // edges lying in the face are carried to world space and crossed, which gives a true normal
    // even under shear, where the transformed local normal would no longer be square to the face.
    glm::vec3 edgeA = transform.TransformPoint(glm::vec3(0, 1, 0)) - transform.TransformPoint(glm::vec3(0));
    glm::vec3 edgeB =
        transform.TransformPoint(glm::cross(localNormal, glm::vec3(0, 1, 0))) - transform.TransformPoint(glm::vec3(0));
    glm::vec3 faceNormal = glm::normalize(glm::cross(edgeA, edgeB));
    // The sign of a cross product depends on the order of its edges, so only the line of the
    // normal is compared here; the check against the ray's direction below covers its sign.
    if (glm::dot(faceNormal, hit.normal) < 0) faceNormal = -faceNormal;
    EXPECT_TRUE(IsNear(hit.normal, faceNormal));
    EXPECT_LT(glm::dot(hit.normal, AlongZ.direction), 0);
    EXPECT_TRUE(IsNear(hit.point, AlongZ.GetPoint(hit.distance)));
}

TEST_F(PhysicsTest, BoxMovedThisFrameIsHitAtItsNewPlace) {
    SceneObject& cart = _scene.CreateObject("Cart");
    BoxCollider& box = AddBox("Box", {0, 0, 5}, GroundLayer, &cart);
    // Querying once before the move matters: a position remembered from this cast would show up as
    // a wrong distance in the next one.
    ASSERT_EQ(FirstHit(AlongZ, LayerMask::Everything), "Box");

    box.GetTransform().SetPosition({0, 0, 8});
    RaycastHit hit;
    ASSERT_TRUE(GetPhysics().Raycast(AlongZ, Far, LayerMask::Everything, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.5f);

    // Moving the parent moves the box.
    cart.GetTransform().SetPosition({4, 0, 0});
    // The box moved with the cart to x = 4 and now spans 3.5 to 4.5, out of reach of a ray at x =
    // 0.
    EXPECT_EQ(FirstHit(AlongZ, LayerMask::Everything), "");
    EXPECT_EQ(FirstHit(Ray({4, 0, 0}, {0, 0, 1}), LayerMask::Everything), "Box");

    // So do the collider's own centre and size.
    box.SetCenter({-4, 0, 0});
    // The local centre offset of -4 cancels the cart's 4, so the box is back on the ray with its
    // front at 8 - 0.5.
    ASSERT_TRUE(GetPhysics().Raycast(AlongZ, Far, LayerMask::Everything, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.5f);
    box.SetSize({1, 1, 3});
    ASSERT_TRUE(GetPhysics().Raycast(AlongZ, Far, LayerMask::Everything, hit));
    // A depth of 3 puts the front 1.5 before the centre, at 8 - 1.5.
    EXPECT_FLOAT_EQ(hit.distance, 6.5f);
    EXPECT_THROW(box.SetSize({1, -1, 1}), ArgumentOutOfRangeError);
}

TEST_F(PhysicsTest, RayStartingInsideABoxHitsItAtDistanceZero) {
    BoxCollider& room = AddBox("Room", {0, 0, 0}, GroundLayer);
    room.SetSize({10, 10, 10});
    AddBox("Crate", {0, 0, 2}, GroundLayer);
    RaycastHit hit;
    ASSERT_TRUE(GetPhysics().Raycast(AlongZ, Far, LayerMask::Everything, hit));
    // The room spans -5 to 5 and holds the ray's origin, so it comes before the crate, whose front
    // is at 1.5.
    EXPECT_EQ(hit.collider, &room);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_TRUE(IsNear(hit.point, AlongZ.origin));
    // The ray enters through no face here, so the normal is the ray's direction reversed.
    EXPECT_TRUE(IsNear(hit.normal, -AlongZ.direction));

    // A box wholly behind the ray's origin is not hit.
    EXPECT_EQ(FirstHit(Ray({0, 0, 3}, {0, 0, 1}), LayerMask::Everything), "Room");
    EXPECT_EQ(FirstHit(Ray({0, 0, 6}, {0, 0, 1}), LayerMask::Everything), "");
}

TEST_F(PhysicsTest, RaycastAllListsTheHitsNearestFirst) {
    // Added out of order, so a list in order of creation would not pass for a sorted one.
    AddBox("Third", {0, 0, 15}, GroundLayer);
    AddBox("First", {0, 0, 5}, GroundLayer);
    AddBox("Masked", {0, 0, 7}, EntityLayer);
    AddBox("Second", {0, 0, 10}, GroundLayer);
    // At the same distance as Second; the expected list keeps the two in the order they were
    // added.
    AddBox("SecondToo", {0, 0, 10}, GroundLayer);
    // Its front at 29.5 lies beyond the limit of 20.
    AddBox("Beyond", {0, 0, 30}, GroundLayer);

    // Starts with a leftover entry, because RaycastAll has to replace the list's contents and not
    // append to them.
    std::vector<RaycastHit> hits{RaycastHit{}};
    EXPECT_EQ(GetPhysics().RaycastAll(AlongZ, 20, LayerMask::FromLayer(GroundLayer), hits), 4u);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.object->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "SecondToo", "Third"}));
    EXPECT_FLOAT_EQ(hits[3].distance, 14.5f);
    EXPECT_TRUE(IsNear(hits[3].point, {0, 0, 14.5f}));

    // A ray that hits nothing must empty the list too, which still holds the four hits from
    // before.
    EXPECT_EQ(GetPhysics().RaycastAll(Ray({5, 0, 0}, {0, 0, 1}), Far, LayerMask::Everything, hits), 0u);
    EXPECT_TRUE(hits.empty());
}

TEST(LayerMaskTest, MasksAreMadeOfLayerNumbers) {
    // Each layer sets the bit of its number: 1 for layer 0, 8 for layer 3 and 0x80000000 for layer
    // 31.
    EXPECT_EQ(LayerMask::FromLayers({0, 3, 31}), 0x80000009u);
    EXPECT_TRUE(LayerMask::Contains(LayerMask::FromLayer(31), 31));
    // Layers run from 0 to 31. Asking about a number outside that range is answered with false,
    // while making a mask from one throws.
    EXPECT_FALSE(LayerMask::Contains(LayerMask::Everything, 32));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::Everything, -1));
    EXPECT_THROW((void)LayerMask::FromLayer(32), ArgumentOutOfRangeError);
    // One bad number refuses the whole list, even after a valid one.
    EXPECT_THROW((void)LayerMask::FromLayers({2, -1}), ArgumentOutOfRangeError);
}

}  // namespace
