// What a drag previews of the fight, and what the drop hands on to it: the target the unit would attack from the
// hovered cell and the side, which the unit then attacks toward; and the merged unit made whole and up again.
#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/objects/UnitKnockdownController.h"

namespace Gameplay::Testing {
namespace {

using Engine::SceneObject;
using Utilities::SideType;

class DragCombatPreviewTests : public CombatFixture {
protected:
    void SetUp() override {
        StartCombat(8);
        _app.RunFrames(1);
    }

    // Presses the unit's cell and holds the finger over a point of another.
    void Hold(glm::ivec2 from, glm::ivec2 over, glm::vec2 offset) {
        Press(ScreenOf(from.x, from.y));
        MoveTo(ScreenOf(over.x, over.y, offset));
        _app.RunFrames(3);
    }
    [[nodiscard]] static BaseMovementController& MovementOf(SceneObject& unit) {
        return *unit.GetComponent<BaseMovementController>();
    }
};

TEST_F(DragCombatPreviewTests, AnEmptyCellBesideEnemiesPreviewsTheOneTowardThePointersSideAndTheDropAttacksIt) {
    SceneObject& unit = PutFighter("BeatsForward", {1, 1});
    SceneObject& above = PutTarget("zombie", {{4, 5}});
    PutTarget("zombie", {{3, 4}}, 1, 0.2f);  // weaker, but not where the finger points
    _app.RunFrames(1);
    Hold({1, 1}, {4, 4}, {0, 0.3f});
    BaseMovementController& movement = MovementOf(unit);
    EXPECT_EQ(movement.GetTargetMovementCell(), &CellAt(4, 4));
    EXPECT_EQ(movement.GetTargetCombatCell(), &CellAt(4, 5));
    EXPECT_EQ(movement.GetTargetSideType(), SideType::Up);
    Release();
    _app.RunFrames(2);
    EXPECT_EQ(CellAt(4, 4).GetEntityObject(), &unit);
    EXPECT_EQ(MainTargetOf(unit), &above);
    EXPECT_EQ(TargetsOf(unit).CurrentSideType, SideType::Up);
}

TEST_F(DragCombatPreviewTests, OverTheLowerPartOfAnEnemyTheUnitStandsAboveItAttackingDown) {
    SceneObject& unit = PutFighter("BeatsForward", {1, 1});
    SceneObject& enemy = PutTarget("zombie", {{4, 3}});
    PutTarget("zombie", {{4, 5}}, 1, 0.1f);  // above the cell the unit takes, and weaker
    _app.RunFrames(1);
    Hold({1, 1}, {4, 3}, {0, -0.35f});
    BaseMovementController& movement = MovementOf(unit);
    EXPECT_EQ(movement.GetTargetMovementCell(), &CellAt(4, 4));
    EXPECT_EQ(movement.GetTargetCombatCell(), &CellAt(4, 3));
    EXPECT_EQ(movement.GetTargetSideType(), SideType::Down);
    Release();
    _app.RunFrames(2);
    EXPECT_EQ(CellAt(4, 4).GetEntityObject(), &unit);
    EXPECT_EQ(MainTargetOf(unit), &enemy) << "the side of the drop, not the weaker one";
}

TEST_F(DragCombatPreviewTests, NothingToAttackPreviewsAPlainMove) {
    SceneObject& unit = PutFighter("BeatsForward", {1, 1});
    PutTarget("zombie", {{6, 6}});
    Hold({1, 1}, {3, 3}, {0, 0.3f});
    EXPECT_EQ(MovementOf(unit).GetTargetMovementCell(), &CellAt(3, 3));
    EXPECT_EQ(MovementOf(unit).GetTargetCombatCell(), nullptr);
    EXPECT_EQ(MovementOf(unit).GetTargetSideType(), SideType::Center);
    Release();
    _app.RunFrames(2);
}

TEST_F(DragCombatPreviewTests, AMergedUnitIsWholeAndUpAgain) {
    SceneObject& dragged = PutFighter("MeleeWithSplash", {1, 1}, 2);
    SceneObject& target = PutFighter("MeleeWithSplash", {4, 1}, 2);
    Get<UnitsController>().SetUnitsCount(2);
    target.GetComponent<Health>()->SetCurrentValue(0.3f);
    auto& knockdown = *target.GetComponent<UnitKnockdownController>();
    knockdown.SetIsKnockdown(true);
    knockdown.SetRecoveryProgress(0.4);
    knockdown.SetTimeToRecoveryLeft(12);
    int recoveries = 0;
    knockdown.OnRecovery.Subscribe([&] { ++recoveries; });
    static_cast<void>(dragged);

    DragAndDrop({1, 1}, {4, 1});
    EXPECT_EQ(TierOn(4, 1), 3);
    EXPECT_EQ(Get<UnitsController>().GetUnitsCount(), 1);
    EXPECT_EQ(HealthOf(target), 1.0f);
    EXPECT_FALSE(knockdown.GetIsKnockdown());
    EXPECT_EQ(knockdown.GetRecoveryProgress(), 1.0);
    EXPECT_EQ(knockdown.GetTimeToRecoveryLeft(), 0.0);
    EXPECT_EQ(recoveries, 1);
    ExpectEveryObjectOnExactlyOneCell();
}

}  // namespace
}  // namespace Gameplay::Testing
