// The game canvas placed over a level from where the camera stands, and the lift that keeps widget sets over their
// objects on screen.
#include <cmath>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "WorldLayerFixture.h"
#include "engine/core/Errors.h"

namespace Gameplay {
namespace {

class GameCanvasPlacementerTests : public Testing::WorldLayerFixture {
protected:
    void SetUp() override { Start(); }

    // Where a widget set over `point` stands: lifted as the placement says, in the canvas's axes.
    [[nodiscard]] glm::vec3 Lifted(const glm::vec3& point) {
        float canvasHeight = canvasObject->GetTransform().GetPosition().y;
        return point + glm::vec3(0, canvasHeight, Get<GameCanvasPlacementer>().GetOffset().z);
    }
};

TEST_F(GameCanvasPlacementerTests, TheCanvasSpansTheGridHalfwayToTheCameraAndWidgetsLiftedByItsMoveStayOverTheirCells) {
    auto& placementer = Get<GameCanvasPlacementer>();
    EXPECT_FALSE(placementer.IsInitialized());
    placementer.Initialize();

    EXPECT_TRUE(placementer.IsInitialized());
    EXPECT_EQ(gameCanvas->GetRectTransform().GetSizeDelta(), glm::vec2(9, UpEdge + 1));
    float halfViewOnGround = OrthographicSize / std::cos(glm::radians(90.0f - CameraPitch));
    glm::vec3 expected{0, CameraHeight / 2, (CameraStartZ() - 0.5f - halfViewOnGround) / 2};
    glm::vec3 placed = canvasObject->GetTransform().GetPosition();
    EXPECT_NEAR(placed.x, expected.x, 1e-4f);
    EXPECT_NEAR(placed.y, expected.y, 1e-4f);
    EXPECT_NEAR(placed.z, expected.z, 1e-4f);
    glm::vec3 offset = placementer.GetOffset();
    EXPECT_NEAR(offset.z, expected.z + 0.5f, 1e-4f);
    EXPECT_NEAR(offset.y, expected.y, 1e-4f);

    for (glm::vec3 cell : {CellCentre(0, 0), CellCentre(4, 5), CellCentre(8, 9)}) {
        glm::vec2 ground = OnScreen(cell);
        glm::vec2 lifted = OnScreen(Lifted(cell));
        EXPECT_NEAR(lifted.x, ground.x, 0.5f);
        EXPECT_NEAR(lifted.y, ground.y, 0.5f);
    }
}

TEST_F(GameCanvasPlacementerTests, ALaterLevelIsMeasuredFromWhereTheCanvasFirstStood) {
    canvasObject->GetTransform().SetPosition({0, 1, 2});
    auto& placementer = Get<GameCanvasPlacementer>();
    placementer.Initialize();
    glm::vec3 first = canvasObject->GetTransform().GetPosition();
    EXPECT_EQ(placementer.GetBeginPosition(), glm::vec3(0, 1, 2));

    // The next level is longer, starts further up and is seen from further up.
    level->GetDownEdge().SetPosition({0, 0, 2});
    level->GetUpEdge().SetPosition({0, 0, 51});
    camera->GetTransform().SetPosition(camera->GetTransform().GetPosition() + glm::vec3(0, 0, 4));
    placementer.Initialize();

    glm::vec3 second = canvasObject->GetTransform().GetPosition();
    EXPECT_EQ(gameCanvas->GetRectTransform().GetSizeDelta(), glm::vec2(9, 50));
    // Half the camera's and the down edge's moves, less the down edge's.
    EXPECT_NEAR(second.z - first.z, (4.0f + 2.0f) / 2 - 2.0f, 1e-4f);
    EXPECT_EQ(placementer.GetBeginPosition(), glm::vec3(0, 1, 2));
    glm::vec3 offset = placementer.GetOffset();
    EXPECT_NEAR(offset.y, second.y - 1, 1e-4f);
    EXPECT_NEAR(offset.z, second.z - 2 + 0.5f, 1e-4f);
}

TEST_F(GameCanvasPlacementerTests, WithoutALevelThePlacementFailsAndTheCanvasStaysUnplaced) {
    Get<LevelReference>().SetValue(nullptr);
    auto& placementer = Get<GameCanvasPlacementer>();
    EXPECT_THROW(placementer.Initialize(), Engine::InvalidOperationError);
    EXPECT_FALSE(placementer.IsInitialized());
    EXPECT_EQ(canvasObject->GetTransform().GetPosition(), glm::vec3(0));
}

}  // namespace
}  // namespace Gameplay
