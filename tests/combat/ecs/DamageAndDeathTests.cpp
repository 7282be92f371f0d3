// The continuous damage of the entity systems: its numbers with the cells' multipliers, time standing still, the
// first fight's announcement, the counters the labels read, and how a destroyable is marked dead.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "engine/time/Time.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay::Testing {
namespace {

using Engine::SceneObject;
using Utilities::SideType;

class DamageAndDeathTests : public CombatFixture {
protected:
    void SetUp() override { StartCombat(10); }

    [[nodiscard]] float AmplifierAt(int column, int row) { return CellAt(column, row).GetAmplifiers(); }
    // Only for destroyables: the controller is dereferenced unchecked, and fighters have none.
    [[nodiscard]] EnemyCombatController& EnemyOf(const SceneObject& object) {
        return *object.GetComponent<EnemyCombatController>();
    }
};

TEST_F(DamageAndDeathTests, RestingMedicsRaiseTheCellsAroundThemAndADraggedOneRaisesNothing) {
    // A tier 1 medic adds 0.25 and one of the middle tier 0.5. They stand two columns apart, so
    // neither reaches the other's cell, and only the cell between them gets both.
    SceneObject& low = PutFighter("Supporter", {3, 3}, 1);
    PutFighter("Supporter", {5, 3}, 3);
    _app.RunFrames(1);
    EXPECT_EQ(AmplifierAt(4, 3), 1.75f) << "beside both: 1 + 0.25 + 0.5";
    // A diagonal neighbour of the low medic alone, which shows that the corners around a medic
    // count as well as its sides.
    EXPECT_EQ(AmplifierAt(2, 2), 1.25f);
    EXPECT_EQ(AmplifierAt(6, 4), 1.5f);
    EXPECT_EQ(AmplifierAt(3, 3), 1.0f) << "a medic does not raise its own cell";
    EXPECT_EQ(AmplifierAt(5, 3), 1.0f);
    EXPECT_EQ(AmplifierAt(4, 5), 1.0f) << "two rows away";

    low.GetComponent<IMovable>()->GetOnDrag().Invoke();
    _app.RunFrames(1);
    // The low medic's 0.25 is gone from the shared cell, 1.75 down to 1.5, while the resting one
    // still gives its 0.5.
    EXPECT_EQ(AmplifierAt(4, 3), 1.5f);
    EXPECT_EQ(AmplifierAt(2, 2), 1.0f) << "rebuilt from 1 every frame";
}

TEST_F(DamageAndDeathTests, EachTargetLosesTheRateTimesTheUnitsCellMultiplierEachSecond) {
    // A hammer of the middle tier hits five cells; two low medics beside it make its cell 1.5.
    SceneObject& hammer = PutFighter("MeleeWithSplash", {4, 2}, 3);
    // One medic is beside the hammer and the other diagonal to it, each adding 0.25: 1 + 0.25 +
    // 0.25 = 1.5.
    PutFighter("Supporter", {3, 2});
    PutFighter("Supporter", {3, 1});
    std::vector<SceneObject*> zombies;
    // Facing up from (4, 2), the middle tier reaches a cross centred two cells ahead, on (4, 4).
    for (glm::ivec2 cell : {glm::ivec2{4, 3}, {4, 4}, {4, 5}, {5, 4}, {3, 4}})
        zombies.push_back(&PutTarget("zombie", {cell}));
    SceneObject& box = PutTarget("box", {{5, 2}});  // beside the hammer, but up comes first
    // One second of damage takes 1.5 * 4/7, about 0.857, so every zombie survives with about 0.143
    // and none drops out of the count.
    _app.RunFrames(60);
    ASSERT_EQ(TargetObjectsOf(hammer).size(), 5u);
    const float perSecond = 1.5f * Rate(3, 1);
    for (SceneObject* zombie : zombies) EXPECT_NEAR(HealthOf(*zombie), 1.0f - perSecond, 1e-4f);
    EXPECT_EQ(HealthOf(box), 1.0f) << "not in the pattern";
    EXPECT_NEAR(perSecond, 1.5f * 4.0f / 7.0f, 1e-6f);

    // Counted for the labels: one unit, taking that share a second.
    for (SceneObject* zombie : zombies) {
        EXPECT_EQ(EnemyOf(*zombie).GetUnitsCount(), 1);
        EXPECT_FLOAT_EQ(EnemyOf(*zombie).GetDamagePerSeconds(), perSecond);
        // What is left divided by the rate: 0.143 / 0.857, about a sixth of a second.
        EXPECT_NEAR(EnemyOf(*zombie).GetSecondsLeft(), (1.0 - perSecond) / perSecond, 1e-3);
    }
    EXPECT_EQ(EnemyOf(box).GetUnitsCount(), 0);
    EXPECT_EQ(EnemyOf(box).GetDamagePerSeconds(), 0.0f);
    // With no damage coming in there is no time to give, and the answer is NaN rather than zero.
    // NaN equals nothing, itself included, so it needs isnan.
    EXPECT_TRUE(std::isnan(EnemyOf(box).GetSecondsLeft()));
}

TEST_F(DamageAndDeathTests, TwoUnitsOnOneTargetTakeBothSharesAndBothAreCounted) {
    PutFighter("BeatsForward", {4, 4}, 1);
    PutFighter("BeatsForward", {5, 5}, 2);
    // Above the first unit and to the left of the second, so both have it as their only target.
    SceneObject& zombie = PutTarget("zombie", {{4, 5}}, 2);
    _app.RunFrames(30);
    const float perSecond = Rate(1, 2) + Rate(2, 2);
    // 30 frames are half a second, hence half of the summed rates.
    EXPECT_NEAR(HealthOf(zombie), 1.0f - perSecond * 0.5f, 1e-4f);
    EXPECT_EQ(EnemyOf(zombie).GetUnitsCount(), 2);
    EXPECT_FLOAT_EQ(EnemyOf(zombie).GetDamagePerSeconds(), perSecond);
}

TEST_F(DamageAndDeathTests, WhileTimeStandsStillNothingIsLostButTheFirstFightIsAnnouncedOnce) {
    int announced = 0;
    Get<Brennic::GlobalEventsSystem>().Subscribe(Brennic::GlobalEventType::BeginFirstCombat, this,
                                                 [&] { ++announced; });
    PutFighter("BeatsForward", {4, 4});
    SceneObject& zombie = PutTarget("zombie", {{4, 5}});
    // Stopped before the first frame, so the fight begins with no time passing. The choice, the
    // announcement and the counters must not depend on a frame's length; only the damage does.
    _app.Get().GetTime().SetTimeScale(0);
    _app.RunFrames(30);
    EXPECT_EQ(HealthOf(zombie), 1.0f);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(EnemyOf(zombie).GetUnitsCount(), 1) << "the labels still count the fight";

    _app.Get().GetTime().SetTimeScale(1);
    _app.RunFrames(30);
    EXPECT_LT(HealthOf(zombie), 1.0f);
    // The fight goes on once time runs again, but it is no longer the first one.
    EXPECT_EQ(announced, 1);
}

TEST_F(DamageAndDeathTests, ADestroyableAtNoHealthIsMarkedInThatFrameAndLeftOutFromTheNext) {
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    // Half health leaves room for the recovery to show; at full health a gain might go unseen.
    unit.GetComponent<Health>()->SetCurrentValue(0.5f);
    SceneObject& bystander = PutFighter("BeatsForward", {5, 5});
    bystander.GetComponent<Health>()->SetCurrentValue(0.5f);
    SceneObject& zombie = PutTarget("zombie", {{4, 5}}, 1, 0.5f);
    // The bystander stands between the two zombies, and 0.2 against 0.5 draws it to this one. It
    // is beside the dying zombie without fighting it, which is the case under test.
    SceneObject& other = PutTarget("zombie", {{6, 5}}, 1, 0.2f);  // the bystander's own target
    _app.RunFrames(1);
    ASSERT_EQ(MainTargetOf(unit), &zombie);
    ASSERT_EQ(MainTargetOf(bystander), &other) << "its weakest neighbour";

    // Its end, as another blow would bring it: the same frame marks it, and its fighter recovers a little.
    int ends = 0;
    zombie.GetComponent<Health>()->OnDispose.Subscribe([&] { ++ends; });
    // A value the counting would not arrive at with one fighter. If either of the next two frames
    // counted the dead zombie, the 7 would be overwritten.
    EnemyOf(zombie).SetUnitsCount(7);
    zombie.GetComponent<Health>()->SetCurrentValue(0);
    _app.RunFrames(1);
    EXPECT_TRUE(Has<DeathEvent>(zombie));
    EXPECT_TRUE(IsMarked(zombie));
    EXPECT_EQ(ends, 1);
    // The fighter gains 0.1 for the death, from 0.5 to 0.6.
    EXPECT_FLOAT_EQ(HealthOf(unit), 0.6f);
    EXPECT_FLOAT_EQ(HealthOf(bystander), 0.5f) << "only those fighting it";

    _app.RunFrames(1);
    EXPECT_FALSE(TargetsOf(unit).InCombat()) << "no longer chosen";
    EXPECT_EQ(EnemyOf(zombie).GetUnitsCount(), 7) << "no longer counted";
    // The zombie stays on the field at zero health, so each of these frames could mark it again.
    // Neither the gain nor OnDispose may repeat.
    _app.RunFrames(5);
    EXPECT_FLOAT_EQ(HealthOf(unit), 0.6f) << "marked once";
    EXPECT_EQ(ends, 1);
}

TEST_F(DamageAndDeathTests, ACounterCountsTheLivingTargetsAlsoInTheFrameTheMainTargetDied) {
    // A tier-3 spear hits three zombies in a line; the first dies in the first frame.
    SceneObject& spear = PutFighter("BeatsForward", {4, 2}, 3);
    // One frame takes 4/7 / 60, about 0.0095, far more than this 0.001.
    SceneObject& first = PutTarget("zombie", {{4, 3}}, 1, 0.001f);
    SceneObject& second = PutTarget("zombie", {{4, 4}});
    SceneObject& third = PutTarget("zombie", {{4, 5}});
    _app.RunFrames(1);
    ASSERT_TRUE(IsMarked(first));
    // Targets are chosen before the damage falls, so in this frame the dead zombie is still the
    // main target. The counting must therefore not give up on a unit because its main target has
    // died.
    ASSERT_EQ(MainTargetOf(spear), &first);
    EXPECT_EQ(EnemyOf(second).GetUnitsCount(), 1);
    EXPECT_EQ(EnemyOf(third).GetUnitsCount(), 1);
    EXPECT_NEAR(HealthOf(second), 1.0f - Rate(3, 1) * FrameTime, 1e-5f) << "the other targets were hit too";
}

}  // namespace
}  // namespace Gameplay::Testing
