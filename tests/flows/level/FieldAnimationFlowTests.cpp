// The field of the first level with a unit of each kind beside a zombie, as combat drives their models: the units
// turn to their targets, wind up and strike, the zombies they hit face the player and flinch, the rest sway; once the
// fight is over the units turn back to the player and bob. The pictures are saved to look at.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "data/enums/GridKinds.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/units/Unit.h"
#include "field/units/UnitModelUpdater.h"
#include "field/units/UnitParams.h"
#include "flows/DriverFlow.h"
#include "loop/state/GameStateController.h"
#include "support/driver/GameProbe.h"
#include "ui/animators/EnemyAnimatorController.h"
#include "ui/animators/UnitAnimatorController.h"

namespace Testing {
namespace {

using Gameplay::AnimationType;

struct Fight {
    const char* kind;
    int tier;
    glm::ivec2 unitCell;
    glm::ivec2 zombieCell;  // a tier-1 zombie of the first level
};
// Each unit stands below or beside its zombie, in the part of the level the camera shows at the start.
const Fight Fights[] = {{"MeleeWithSplash", 3, {5, 6}, {4, 6}},
                        {"BeatsForward", 1, {1, 7}, {2, 7}},
                        {"BeatsAround", 5, {6, 6}, {6, 7}},
                        {"Supporter", 8, {8, 7}, {8, 8}}};

class FieldAnimationFlowTests : public DriverFlow {
protected:
    [[nodiscard]] Gameplay::LevelCell& Cell(glm::ivec2 coordinate) {
        Gameplay::LevelCell* cell =
            GameProbe(driver.GetApplication()).Find<Gameplay::LevelGrid>()->TryGetCell(coordinate);
        EXPECT_NE(cell, nullptr);
        return *cell;
    }
    [[nodiscard]] static Engine::Animator& AnimatorOf(Gameplay::BaseAnimatorController& driver) {
        return *driver.GetObject().GetComponent<Engine::Animator>();
    }
    [[nodiscard]] static float HitTime(Gameplay::BaseAnimatorController& driver) {
        const Engine::AnimatorController& controller = *AnimatorOf(driver).GetController();
        const auto& clip = *controller.GetStates()[static_cast<size_t>(controller.FindState("Attack"))].clip;
        for (const Engine::AnimationEvent& event : clip.GetEvents())
            if (event.operation == "OnHitEvent") return event.time;
        return 0;
    }
    // Starts each unit's attack so that all reach the same moment of their swing, `before` seconds ahead of the
    // blow, in one frame.
    void StrikeTogether(const std::vector<Gameplay::UnitAnimatorController*>& units, float before) {
        std::vector<int> starts;
        for (auto* unit : units) starts.push_back(static_cast<int>((HitTime(*unit) - before) / Driver::FrameStep));
        int last = *std::max_element(starts.begin(), starts.end());
        for (int frame = 0; frame <= last; ++frame) {
            for (size_t i = 0; i < units.size(); ++i) {
                if (last - frame == starts[i]) AnimatorOf(*units[i]).Play("Attack");
            }
            driver.RunFrames(1);
        }
    }
    void Shoot(const std::string& name) {
        driver.Shoot(std::filesystem::path(::testing::TempDir()) / ("gridfront-" + name + ".png"));
    }
};

TEST_F(FieldAnimationFlowTests, UnitsTurnToTheirZombiesAndStrikeWhileTheZombiesFlinchThenTheyTurnBackAndBob) {
    Do("ready");
    GameProbe probe(driver.GetApplication());
    auto* factory = probe.Find<Engine::Factory<Gameplay::Unit, Gameplay::UnitParams>>();
    ASSERT_NE(factory, nullptr);
    std::vector<Gameplay::UnitAnimatorController*> units;
    std::vector<Gameplay::EnemyAnimatorController*> zombies;
    std::vector<glm::vec3> targets;
    for (const Fight& fight : Fights) {
        ASSERT_EQ(Cell(fight.unitCell).GetType(), Gameplay::ObjectType::None) << fight.kind;
        ASSERT_EQ(Cell(fight.zombieCell).GetType(), Gameplay::ObjectType::CombatTarget) << fight.kind;
        auto source = driver.GetApplication().GetStatic<Engine::Assets>().LoadNow<Engine::Template>(
            std::string("templates/field/units/") + fight.kind);
        Engine::Ref<Gameplay::Unit> unit =
            factory->Create(Gameplay::UnitParams{source, fight.tier, &Cell(fight.unitCell)});
        ASSERT_TRUE(unit) << fight.kind;
        Engine::SceneObject* zombie = Cell(fight.zombieCell).GetEntityObject();
        ASSERT_NE(zombie, nullptr);
        zombies.push_back(zombie->GetComponentInChildren<Gameplay::EnemyAnimatorController>());
        ASSERT_NE(zombies.back(), nullptr) << fight.kind;
        targets.push_back(zombie->GetTransform().GetPosition());
    }
    // The drivers are told what to show here, not by the fight, which would soon end these zombies.
    probe.Find<Gameplay::GameStateController>()->SetCurrentState(Gameplay::GameplayStateType::Pause);
    driver.RunFrames(30);
    for (const Fight& fight : Fights) {
        auto* model = Cell(fight.unitCell).GetEntityObject()->GetComponent<Gameplay::UnitModelUpdater>();
        ASSERT_NE(model->GetCurrentModel(), nullptr) << fight.kind;
        units.push_back(model->GetCurrentModel()->GetComponent<Gameplay::UnitAnimatorController>());
        ASSERT_NE(units.back(), nullptr) << fight.kind;
    }

    // Combat tells each unit where its target stands, and each zombie that it is being hit.
    for (size_t i = 0; i < units.size(); ++i) {
        units[i]->SetAnimation(AnimationType::Attack, targets[i]);
        zombies[i]->SetAnimation(AnimationType::Damage, {});
        glm::vec3 toTarget = targets[i] - units[i]->GetTransform().GetPosition();
        toTarget.y = 0;
        EXPECT_GT(glm::dot(units[i]->GetTransform().GetForward(), glm::normalize(toTarget)), 0.999f)
            << Fights[i].kind << " faces its zombie";
        EXPECT_GT(glm::dot(zombies[i]->GetTransform().GetForward(), glm::vec3(0, 0, -1)), 0.999f)
            << Fights[i].kind << "'s zombie faces the player";
    }
    driver.RunFrames(20);
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_TRUE(AnimatorOf(*units[i]).IsInState("Attack")) << Fights[i].kind;
        EXPECT_TRUE(AnimatorOf(*zombies[i]).IsInState("Damage")) << Fights[i].kind;
    }
    StrikeTogether(units, 0.12f);
    Shoot("field-wind-up");
    StrikeTogether(units, 0);
    Shoot("field-strike");

    for (size_t i = 0; i < units.size(); ++i) {
        units[i]->SetAnimation(AnimationType::Idle, {});
        zombies[i]->SetAnimation(AnimationType::Idle, {});
        EXPECT_GT(glm::dot(units[i]->GetTransform().GetForward(), glm::vec3(0, 0, -1)), 0.999f) << Fights[i].kind;
    }
    driver.RunFrames(40);
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_TRUE(AnimatorOf(*units[i]).IsInState("Idle")) << Fights[i].kind;
        EXPECT_TRUE(AnimatorOf(*zombies[i]).IsInState("Idle")) << Fights[i].kind;
    }
    Shoot("field-idle");
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

}  // namespace
}  // namespace Testing
