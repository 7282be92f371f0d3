/*
 * Builds a scene from JSON that uses the engine's own components, then checks them through
 * getters, raycasts and a moved object. The fixture hands BuildScene to the scene manager before
 * the load starts, and the frames run afterwards let the asynchronous load finish.
 */
#include <gtest/gtest.h>

#include "ContentTestFixture.h"
#include "engine/camera/Camera.h"
#include "engine/constraints/PositionConstraint.h"
#include "engine/content/SceneBuilder.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

class EngineComponentsTests : public ContentTest {
protected:
    void SetUp() override { application.Get().GetScenes().SetSceneBuilder(&BuildScene); }
};

TEST_F(EngineComponentsTests, ASceneFileBuildsTheEnginesOwnComponents) {
    Write("scenes/Level.json", R"({"objects": [
        {"name": "Camera", "position": [0, 20, 0], "rotation": [50, 0, 0],
         "components": [{"type": "Camera", "orthographicSize": 8.53, "widthKept": true, "main": true}]},
        {"name": "Systems", "components": [{"type": "Container", "keepAcrossLoads": true}]},
        {"name": "Cell", "layer": 3, "position": [2, 0, 5],
         "components": [{"type": "BoxCollider", "size": [1, 0.2, 1]}]},
        {"name": "Label", "components": [{"type": "PositionConstraint", "source": "Cell", "offset": [0, 1, 0]}]}
    ]})");
    auto load = application.Get().GetScenes().LoadSceneAsync("Level", LoadSceneMode::Single);
    application.RunFrames(3);
    ASSERT_TRUE(load->IsDone()) << load->GetError();
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);

    Camera* camera = Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 8.53f);
    EXPECT_TRUE(camera->IsWidthKept());

    Scene& scene = *application.Get().GetScenes().FindScene("Level");
    SceneObject* cell = scene.FindObject("Cell");
    ASSERT_NE(cell, nullptr);
    RaycastHit hit;
    // The ray starts 5 above the cell at (2, 0, 5) and points straight down, so a length of 10
    // reaches it. The second cast differs only in its mask: layer 4 must miss an object on layer
    // 3.
    EXPECT_TRUE(Physics::Get().Raycast(Ray({2, 5, 5}, {0, -1, 0}), 10, LayerMask::FromLayer(3), hit));
    EXPECT_FALSE(Physics::Get().Raycast(Ray({2, 5, 5}, {0, -1, 0}), 10, LayerMask::FromLayer(4), hit));

    cell->GetTransform().SetLocalPosition({3, 0, 6});
    // The constraint catches up while a frame runs: source (3, 0, 6) plus offset (0, 1, 0) gives
    // (3, 1, 6).
    application.RunFrames(1);
    glm::vec3 label = scene.FindObject("Label")->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(label.x, 3);
    EXPECT_FLOAT_EQ(label.y, 1);
    EXPECT_FLOAT_EQ(label.z, 6);

    SceneObject* systems = nullptr;
    // Systems is kept across loads, so the search goes through the loaded scenes instead of
    // expecting it in Level.
    for (Scene* loaded : application.Get().GetScenes().GetScenes()) {
        if (SceneObject* found = loaded->FindObject("Systems")) systems = found;
    }
    ASSERT_NE(systems, nullptr);
    EXPECT_TRUE(systems->GetComponent<Container>()->IsKeepAcrossLoads());
}

}  // namespace
}  // namespace Engine
