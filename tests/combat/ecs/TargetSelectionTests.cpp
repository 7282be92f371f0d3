// Which destroyable a unit attacks and what its pattern reaches from there, chosen by the entity systems frame by
// frame: the order among candidates, the preferred side of a drop, a merge or a restore, and the moments a unit
// chooses again.
#include <vector>

#include <gtest/gtest.h>

#include "combat/CombatFixture.h"

namespace Gameplay::Testing {
namespace {

using Engine::SceneObject;
using Utilities::SideType;

class TargetSelectionTests : public CombatFixture {
protected:
    void SetUp() override { StartCombat(10); }
};

// The tier decides first, health only between equal tiers, and the side only when both are equal.
TEST_F(TargetSelectionTests, TheLowestTierThenTheLeastHealthIsAttackedAndEqualsGoUpRightDownLeft) {
    struct Around {
        glm::ivec2 cell;
        int tier;
        float health;
    };
    // The expected target is named by its cell, because the objects are created only when the case
    // runs. In several cases the targets are listed out of the preferred order, so the order of
    // creation cannot pass for the rule.
    struct Case {
        const char* name;
        std::vector<Around> targets;
        glm::ivec2 chosen;
        SideType side;
    };
    // A unit at (4, 4) with destroyables on its four sides.
    const Case cases[] = {
        {"all equal: up first", {{{4, 5}, 1, 1}, {{5, 4}, 1, 1}, {{4, 3}, 1, 1}, {{3, 4}, 1, 1}}, {4, 5}, SideType::Up},
        {"equal tiers: the least health",
         {{{4, 5}, 1, 0.9f}, {{5, 4}, 1, 0.4f}, {{3, 4}, 1, 0.5f}},
         {5, 4},
         SideType::Right},
        {"equal health: right before down before left",
         {{{3, 4}, 1, 1}, {{4, 3}, 1, 1}, {{5, 4}, 1, 1}},
         {5, 4},
         SideType::Right},
        {"down before left", {{{3, 4}, 2, 0.7f}, {{4, 3}, 2, 0.7f}}, {4, 3}, SideType::Down},
        {"a lower tier beats a nearly dead higher one", {{{4, 5}, 3, 0.01f}, {{3, 4}, 2, 1}}, {3, 4}, SideType::Left},
    };
    // All cases share one field and one world, so each has to leave both as it found them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& unit = PutFighter("BeatsForward", {4, 4});
        std::vector<SceneObject*> targets;
        for (const Around& around : c.targets)
            targets.push_back(&PutTarget("zombie", {around.cell}, around.tier, around.health));
        _app.RunFrames(1);
        ASSERT_NE(MainTargetOf(unit), nullptr);
        // Whatever stands on the expected cell is compared with the choice, which saves keeping
        // track of which object was put where.
        EXPECT_EQ(MainTargetOf(unit), CellAt(c.chosen.x, c.chosen.y).GetEntityObject());
        EXPECT_EQ(TargetsOf(unit).CurrentSideType, c.side);
        EXPECT_EQ(CombatOf(unit).GetCombatTarget(), c.chosen) << "the cell saved with the unit";
        Remove(unit);
        for (SceneObject* target : targets) Remove(*target);
        // This frame lets the systems see the field without the removed objects before the next
        // case fills the same cells.
        _app.RunFrames(1);
    }
}

TEST_F(TargetSelectionTests, ACandidateWhosePatternReachesNothingLivingIsPassedOver) {
    // The archer shoots over the zombie above into a wall: nothing there. The zombie to its right has another behind.
    SceneObject& archer = PutFighter("Archer", {4, 4});
    // With the least health this zombie is the first candidate, so the archer must try it and
    // reject it before turning right.
    PutTarget("zombie", {{4, 5}}, 1, 0.1f);
    Put("wall", {{4, 6}});
    SceneObject& front = PutTarget("zombie", {{5, 4}});
    SceneObject& behind = PutTarget("zombie", {{6, 4}});
    _app.RunFrames(1);
    // For an archer the main target and the objects damaged are different things: the one gives
    // the direction, the others lie beyond it.
    EXPECT_EQ(MainTargetOf(archer), &front) << "the object in front, which it does not hit";
    EXPECT_EQ(TargetObjectsOf(archer), std::vector<const SceneObject*>{&behind});
    EXPECT_EQ(TargetsOf(archer).CurrentSideType, SideType::Right);
    EXPECT_EQ(HealthOf(front), 1.0f) << "an archer never hits what it stands beside";
    EXPECT_LT(HealthOf(behind), 1.0f);

    // Once what lies beyond is gone, the archer looks again, and finds nothing.
    Remove(behind);
    // Both neighbours still stand there and live, but neither direction has anything to hit any
    // more. A living neighbour alone must not keep the archer in combat or leave a saved cell
    // behind.
    _app.RunFrames(2);
    EXPECT_TRUE(TargetsOf(archer).Targets.empty());
    EXPECT_EQ(CombatOf(archer).GetCombatTarget(), std::nullopt);
}

TEST_F(TargetSelectionTests, AUnitBesideNothingKeepsNoTargetAndSavesNone) {
    SceneObject& unit = PutFighter("MeleeWithSplash", {4, 4});
    // An object beside the unit that is no destroyable must not become a candidate.
    Put("wall", {{4, 5}});
    PutTarget("zombie", {{6, 6}});  // diagonal and two away: not beside it
    _app.RunFrames(3);
    EXPECT_FALSE(TargetsOf(unit).InCombat());
    EXPECT_FALSE(World().IsAlive(TargetsOf(unit).MainTarget));
    EXPECT_EQ(CombatOf(unit).GetCombatTarget(), std::nullopt);
}

TEST_F(TargetSelectionTests, ADropPrefersTheSideItWasDroppedTowardAndCenterSearches) {
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    // At 0.2 this one wins any plain search, so when the left one is chosen, the drop must be the
    // cause.
    SceneObject& up = PutTarget("zombie", {{4, 5}}, 1, 0.2f);
    SceneObject& left = PutTarget("zombie", {{3, 4}});
    _app.RunFrames(1);
    ASSERT_EQ(MainTargetOf(unit), &up) << "the search picks the weakest";

    auto& movable = *unit.GetComponent<IMovable>();
    movable.GetOnDrag().Invoke();
    // Drag and drop fall between two frames, so the side has to be kept until the systems next
    // run.
    movable.GetOnDrop().Invoke(SideType::Left);
    _app.RunFrames(1);
    EXPECT_EQ(MainTargetOf(unit), &left);
    EXPECT_EQ(TargetsOf(unit).CurrentSideType, SideType::Left);

    movable.GetOnDrag().Invoke();
    // Center names no neighbour to prefer, so the choice falls back to the weakest, the one above.
    movable.GetOnDrop().Invoke(SideType::Center);
    _app.RunFrames(1);
    EXPECT_EQ(MainTargetOf(unit), &up);

    // Dropped toward a side with nothing to attack: the search decides.
    movable.GetOnDrag().Invoke();
    // The cell to the right is empty, so the preference yields nothing. It must give way to the
    // search and not leave the unit without a target.
    movable.GetOnDrop().Invoke(SideType::Right);
    _app.RunFrames(1);
    EXPECT_EQ(MainTargetOf(unit), &up);
}

TEST_F(TargetSelectionTests, ADraggedUnitLetsGoOfItsTargetsAndWhatOnlyItAttackedIdles) {
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    SceneObject& zombie = PutTarget("zombie", {{4, 5}});
    int damaged = 0;
    int idled = 0;
    auto& events = *zombie.GetComponent<EnemyStateEvents>();
    events.OnDamage.Subscribe([&] { ++damaged; });
    events.OnIdle.Subscribe([&] { ++idled; });
    _app.RunFrames(2);
    ASSERT_TRUE(TargetsOf(unit).InCombat());
    // Damage is reported once in every frame the zombie is attacked, not once for the whole fight.
    EXPECT_EQ(damaged, 2);
    EXPECT_EQ(idled, 0);

    unit.GetComponent<IMovable>()->GetOnDrag().Invoke();
    // Read after the drag and before any frame, so even a single frame of damage would show.
    const float health = HealthOf(zombie);
    _app.RunFrames(3);
    EXPECT_FALSE(TargetsOf(unit).InCombat());
    // The unit is out of combat and yet has a main target, so a main target alone does not mean
    // that the unit is fighting. Ask InCombat for that.
    EXPECT_EQ(MainTargetOf(unit), &zombie) << "the main target is kept while dragged";
    EXPECT_EQ(HealthOf(zombie), health) << "a dragged unit deals nothing";
    EXPECT_EQ(idled, 3);
    EXPECT_EQ(damaged, 2);
}

TEST_F(TargetSelectionTests, AfterAMergeTheUnitKeepsAttackingTowardItsMainTargetWhileThatYieldsTargets) {
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    // With two equal zombies the search would take the upper one, so the drop to the right below
    // is what makes this the main target.
    SceneObject& right = PutTarget("zombie", {{5, 4}});
    SceneObject& up = PutTarget("zombie", {{4, 5}});
    _app.RunFrames(1);
    auto& movable = *unit.GetComponent<IMovable>();
    movable.GetOnDrag().Invoke();
    movable.GetOnDrop().Invoke(SideType::Right);
    _app.RunFrames(1);
    ASSERT_EQ(MainTargetOf(unit), &right);

    // The other is now weaker, but the merged unit keeps its direction.
    up.GetComponent<Health>()->SetCurrentValue(0.3f);
    // A merge reaches the systems as a change of tier. It leaves a TierChangeEvent on the unit,
    // which the next choice must use up, or the unit would choose again in each frame.
    unit.GetComponent<Entity>()->SetTier(2);
    _app.RunFrames(1);
    EXPECT_EQ(MainTargetOf(unit), &right);
    EXPECT_FALSE(Has<TierChangeEvent>(unit)) << "taken by the choice";

    // Its old main target gone, the search decides.
    Remove(right);
    // A frame of its own for the removal, so that the second tier change meets a field where the
    // right side is already empty.
    _app.RunFrames(1);
    unit.GetComponent<Entity>()->SetTier(3);
    _app.RunFrames(1);
    EXPECT_EQ(MainTargetOf(unit), &up);
}

TEST_F(TargetSelectionTests, ARestoredUnitAttacksTowardItsSavedTargetAndAnOffGridOneSaysNothing) {
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    SceneObject& weak = PutTarget("zombie", {{4, 5}}, 1, 0.2f);
    SceneObject& saved = PutTarget("zombie", {{3, 4}});
    SceneObject& other = PutFighter("BeatsForward", {7, 4});
    SceneObject& beside = PutTarget("zombie", {{7, 5}});
    // The saved target is a cell, (3, 4), which lies to the left of the unit, so it gives a
    // direction that still makes sense in a new world where the old entities are gone.
    CombatOf(unit).ManualStart({3, 4});
    // A cell outside the grid must be passed over without a lookup going wrong, leaving this unit
    // to search as if nothing had been saved.
    CombatOf(other).ManualStart({40, -3});
    // A new world, as a level that is restored builds one.
    Get<EcsController>().Initialize();
    // Entities are looked up again after this, since those of the first world mean nothing in the
    // second.
    _app.RunFrames(1);
    EXPECT_EQ(MainTargetOf(unit), &saved) << "not the weaker one above";
    EXPECT_EQ(MainTargetOf(other), &beside);
    // The useless saved cell has been replaced by the one actually chosen, so the next save is
    // sound.
    EXPECT_EQ(CombatOf(other).GetCombatTarget(), glm::ivec2(7, 5));
    static_cast<void>(weak);
}

TEST_F(TargetSelectionTests, AMainTargetThatDiesIsReplacedBeforeTheNextFramesDamage) {
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    // Weaker than the other zombie, so it is chosen first, and so close to death that one frame of
    // damage finishes it.
    SceneObject& first = PutTarget("zombie", {{4, 5}}, 1, 0.001f);
    SceneObject& second = PutTarget("zombie", {{3, 4}});
    _app.RunFrames(1);
    ASSERT_TRUE(IsMarked(first)) << "dead in its first frame of damage";
    // What is left of the killing frame's damage does not pass over to the neighbour.
    EXPECT_EQ(HealthOf(second), 1.0f);
    _app.RunFrames(1);
    EXPECT_EQ(MainTargetOf(unit), &second);
    // The second frame chooses before it deals damage, so the unit loses no frame between targets:
    // exactly Rate(1, 1) / 60 is gone.
    EXPECT_NEAR(HealthOf(second), 1.0f - Rate(1, 1) * FrameTime, 1e-5f) << "a whole frame of damage";
}

}  // namespace
}  // namespace Gameplay::Testing
