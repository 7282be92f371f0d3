// The first fight of the first level through the real game: a bought unit held beside the first zombie shows what it
// would hit, and once dropped there wears the zombie down frame by frame until the zombie is marked dead.
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "combat/ecs/CombatComponents.h"
#include "combat/health/DeathMark.h"
#include "combat/health/Health.h"
#include "combat/objects/EnemyCombatController.h"
#include "combat/objects/UnitCombatController.h"
#include "combat/postcombat/EnemyPostCombatController.h"
#include "data/content/UnitTemplates.h"
#include "engine/di/Factory.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/ecs/EcsController.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/units/Unit.h"
#include "field/units/UnitParams.h"
#include "loop/gameplay/GameLoopFlow.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/GameCanvas.h"
#include "ui/world/UiLayerBridge.h"

namespace Testing {
namespace {

class LevelOneCombatFlowTests : public GameLoopFlow {
protected:
    // Not about the tutorial: no lesson comes up over the presses.
    LevelOneCombatFlowTests() : GameLoopFlow(Player::SeenEveryLesson) {}

    // The first zombie stands at (4, 6), with nothing else beside the cell below it.
    static constexpr glm::ivec2 Zombie{4, 6};
    static constexpr glm::ivec2 Below{4, 5};

    [[nodiscard]] Gameplay::LevelCell& CellAt(glm::ivec2 cell) {
        return Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate(cell);
    }
    [[nodiscard]] Engine::SceneObject* ObjectOn(glm::ivec2 cell) { return CellAt(cell).GetEntityObject(); }

    // The names of the highlight frames shown over the cell: those standing where its widget set stands.
    [[nodiscard]] std::vector<std::string> FramesOver(glm::ivec2 cell) {
        std::vector<std::string> names;
        auto* bridge = CellAt(cell).GetObject().GetComponent<Gameplay::EntityLayerBridge>();
        Gameplay::UiLayerBridge* widgets = bridge ? bridge->GetUiLayerBridge() : nullptr;
        if (!widgets) return names;
        const glm::vec3 anchor = widgets->GetTransform().GetPosition();
        for (const auto& child : Service<Gameplay::GameCanvas>().GetObject().GetChildren()) {
            if (!child->IsActiveSelf() || !child->GetComponent<Engine::ParticleSystem>()) continue;
            if (glm::distance(child->GetTransform().GetPosition(), anchor) < 1e-3f) names.push_back(child->GetName());
        }
        return names;
    }
};

TEST_F(LevelOneCombatFlowTests, AUnitHeldBesideAZombieFramesItsCellAndWhatItWouldHit) {
    StartWithCoins(1000);
    BuyUnitAt(7, 3);
    ASSERT_EQ(ObjectOn(Below), nullptr);
    Do("hold 7 3 4 5");
    Do("wait 0.2");
    EXPECT_EQ(FramesOver(Below), std::vector<std::string>{"MovementFrame"});
    EXPECT_EQ(FramesOver(Zombie), std::vector<std::string>{"AttackFrame"});
    EXPECT_EQ(FramesOver({4, 7}), std::vector<std::string>{"AttackFrame"}) << "the hammer's reach behind it";
    Do("release");
    Do("wait 0.5");
    EXPECT_NE(ObjectOn(Below), nullptr);
    EXPECT_TRUE(FramesOver(Zombie).empty()) << "the frames go with the drop";
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

TEST_F(LevelOneCombatFlowTests, AMedicHeldOverTheFieldFramesTheCellsItWouldRaise) {
    Do("ready");
    // The first level sells brawlers only; a medic stands on the field as a restored one would.
    auto source = Service<Gameplay::UnitTemplates>().GetTemplate(Gameplay::UnitType::Supporter).LoadNow();
    Service<Engine::Factory<Gameplay::Unit, Gameplay::UnitParams>>().Create({source, 1, &CellAt({7, 3})});
    Do("wait 0.5");
    Do("hold 7 3 6 5");
    Do("wait 0.2");
    EXPECT_EQ(FramesOver({6, 5}), std::vector<std::string>{"MovementFrame"});
    // Every cell around it that a unit could stand on; the shelter's cells are not framed.
    int framed = 0;
    for (glm::ivec2 around : {glm::ivec2{6, 6}, {7, 6}, {7, 5}, {7, 4}, {6, 4}, {5, 4}, {5, 5}, {5, 6}}) {
        Gameplay::ObjectType type = CellAt(around).GetType();
        bool raised = type == Gameplay::ObjectType::None || type == Gameplay::ObjectType::Unit;
        framed += raised ? 1 : 0;
        EXPECT_EQ(FramesOver(around), raised ? std::vector<std::string>{"AmplifierFrame"} : std::vector<std::string>{})
            << around.x << ", " << around.y;
    }
    EXPECT_GE(framed, 5);
    EXPECT_TRUE(FramesOver({6, 7}).empty()) << "two rows away";
    Do("release");
    Do("wait 0.5");
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

TEST_F(LevelOneCombatFlowTests, AUnitDroppedBesideAZombieWearsItDownEachFrameUntilItIsMarkedDead) {
    StartWithCoins(1000);
    BuyUnitAt(7, 3);
    Do("drag 7 3 4 5");
    Engine::SceneObject* unit = ObjectOn(Below);
    Engine::SceneObject* zombie = ObjectOn(Zombie);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(zombie, nullptr);
    // What the zombie leaves behind is its own flow's; here it stays on the field to be looked at.
    zombie->GetComponent<Gameplay::EnemyPostCombatController>()->Destroy();
    driver.RunFrames(1);
    auto& health = *zombie->GetComponent<Gameplay::Health>();
    auto& enemy = *zombie->GetComponent<Gameplay::EnemyCombatController>();

    Engine::EcsWorld& world = *Service<Gameplay::EcsController>().GetWorld();
    Engine::EcsEntity entity;
    ASSERT_TRUE(zombie->GetComponent<Engine::ConvertToEntity>()->TryGetEntity(entity));
    EXPECT_EQ(Gameplay::LevelGrid::GetPositionOfSecondCellRelativeToFirst(CellAt(Below), CellAt(Zombie), true),
              Utilities::SideType::Up);
    EXPECT_EQ(unit->GetComponent<Gameplay::UnitCombatController>()->GetCombatTarget(), Zombie);

    const float start = health.GetCurrentValue();
    float previous = start;
    int frames = 0;
    while (health.GetCurrentValue() > 0 && frames < 60 * 20) {
        driver.RunFrames(1);
        ++frames;
        ASSERT_LT(health.GetCurrentValue(), previous) << "frame " << frames;
        previous = health.GetCurrentValue();
        if (previous > 0) {
            ASSERT_EQ(enemy.GetUnitsCount(), 1) << "frame " << frames;
            ASSERT_FALSE(world.GetPool<Gameplay::DeathEvent>().Has(entity)) << "frame " << frames;
        }
    }
    // A tier-1 unit takes 7 seconds over a tier-1 zombie.
    EXPECT_NEAR(frames, start * 7 * 60, 2);
    EXPECT_EQ(health.GetCurrentValue(), 0.0f);
    // Marked in the frame its health ran out.
    EXPECT_TRUE(world.GetPool<Gameplay::DeathEvent>().Has(entity));
    EXPECT_NE(zombie->GetComponent<Gameplay::DeathMark>(), nullptr);
    EXPECT_EQ(unit->GetComponent<Gameplay::Health>()->GetCurrentValue(), 1.0f);
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

TEST_F(LevelOneCombatFlowTests, AUnitsEntityFlashesTheMaterialsOfTheModelItWearsNow) {
    StartWithCoins(1000);
    BuyUnitAt(7, 3);
    BuyUnitAt(8, 3);
    Engine::EcsWorld& world = *Service<Gameplay::EcsController>().GetWorld();
    auto materialsOf = [&](glm::ivec2 cell) {
        Engine::EcsEntity entity;
        EXPECT_TRUE(ObjectOn(cell)->GetComponent<Engine::ConvertToEntity>()->TryGetEntity(entity));
        return world.GetPool<Gameplay::MaterialsComponent>().Get(entity).Value;
    };
    auto wornOn = [&](glm::ivec2 cell) {
        std::vector<Engine::MeshRenderer*> renderers;
        ObjectOn(cell)->GetComponentsInChildren(renderers);
        std::vector<std::shared_ptr<Engine::Material>> materials;
        for (Engine::MeshRenderer* renderer : renderers) materials.push_back(renderer->GetSharedMaterial());
        return materials;
    };
    const std::vector<std::shared_ptr<Engine::Material>> before = materialsOf({7, 3});
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(before, wornOn({7, 3}));

    // The merge dresses the unit in a new model.
    Do("drag 8 3 7 3");
    Do("wait 0.5");
    const std::vector<std::shared_ptr<Engine::Material>> after = materialsOf({7, 3});
    EXPECT_EQ(after, wornOn({7, 3}));
    ASSERT_FALSE(after.empty());
    EXPECT_NE(after.front(), before.front());
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

}  // namespace
}  // namespace Testing
