// What the player sees of a fight besides the bars: the units' and destroyables' states for their animators, the
// growl, and the outline a hit flashes on its targets.
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/ecs/EnemyHitVisualizationSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/time/Time.h"

namespace Gameplay::Testing {
namespace {

using Engine::SceneObject;

// Hits are put straight on the unit's entity, so a test decides in which frame a blow lands and
// needs no animation. The entity has to exist by then.
class CombatFeedbackTests : public CombatFixture {
protected:
    void SetUp() override { StartCombat(10); }

    // The unit's attack reaching its hit frame, as its model's animation reports it.
    void Hit(const SceneObject& unit) { World().GetPool<HitEvent>().Ensure(EntityOf(unit)); }
};

TEST_F(CombatFeedbackTests, AUnitAttacksItsLivingMainTargetFacingItAndIdlesOtherwiseEveryFrame) {
    SceneObject& unit = PutFighter("BeatsForward", {4, 4});
    SceneObject& zombie = PutTarget("zombie", {{4, 5}});
    std::vector<glm::vec3> attacks;
    int idles = 0;
    auto& events = *unit.GetComponent<UnitStateEvents>();
    events.OnAttack.Subscribe([&](const glm::vec3& point) { attacks.push_back(point); });
    events.OnIdle.Subscribe([&] { ++idles; });
    _app.RunFrames(3);
    // One call for each of the three frames, each carrying the zombie's position as the point to
    // face.
    EXPECT_EQ(attacks, std::vector<glm::vec3>(3, zombie.GetTransform().GetPosition()));
    EXPECT_EQ(idles, 0);

    // The health drops between frames, so the very next frame must already idle: two frames, two
    // idles, and the attack count stays at 3.
    zombie.GetComponent<Health>()->SetCurrentValue(0);
    _app.RunFrames(2);
    EXPECT_EQ(attacks.size(), 3u) << "a dead main target is not attacked";
    EXPECT_EQ(idles, 2);

    // The drag adds one idle a frame to the two already counted, which makes 4.
    unit.GetComponent<IMovable>()->GetOnDrag().Invoke();
    _app.RunFrames(2);
    EXPECT_EQ(idles, 4) << "dragged";
}

TEST_F(CombatFeedbackTests, ThreeHittersFlashTheirTargetOnceForAFifthOfASecond) {
    SceneObject& zombie = PutTarget("zombie", {{4, 4}});
    // They stand below, to the left and to the right of the zombie, which is the only thing any of
    // them can attack.
    std::vector<SceneObject*> units = {&PutFighter("BeatsForward", {4, 3}), &PutFighter("BeatsForward", {3, 4}),
                                       &PutFighter("BeatsForward", {5, 4})};
    // The units need a frame to choose the zombie before a hit has a main target to land on.
    _app.RunFrames(1);
    for (SceneObject* unit : units) Hit(*unit);
    _app.RunFrames(1);
    EXPECT_EQ(OutlineOf(zombie), EnemyHitVisualizationSystem::OutlineWidth);
    EXPECT_TRUE(Has<OutlineEvent>(zombie));
    for (SceneObject* unit : units) EXPECT_FALSE(Has<HitEvent>(*unit)) << "handled";

    // Hit again while it flashes: the flash that runs is the only one.
    Hit(*units[0]);
    _app.RunFrames(6);  // 0.1 s after the first hit
    EXPECT_EQ(OutlineOf(zombie), EnemyHitVisualizationSystem::OutlineWidth);
    // With the six frames before, this makes 14 frames or about 0.233 seconds since the flash
    // began, just past its 0.2.
    _app.RunFrames(8);  // past 0.2 s
    EXPECT_EQ(OutlineOf(zombie), 0.0f);
    EXPECT_FALSE(Has<OutlineEvent>(zombie));
    _app.RunFrames(12);
    EXPECT_EQ(OutlineOf(zombie), 0.0f) << "no second flash followed";
}

TEST_F(CombatFeedbackTests, AFlashHoldsWhileTimeStandsStill) {
    SceneObject& zombie = PutTarget("zombie", {{4, 4}});
    SceneObject& unit = PutFighter("BeatsForward", {4, 3});
    _app.RunFrames(1);
    Hit(unit);
    _app.RunFrames(1);
    _app.Get().GetTime().SetTimeScale(0);
    // Two seconds' worth of frames, ten times the length of a flash. The systems keep running, but
    // the flash must measure scaled time and so not advance.
    _app.RunFrames(120);
    EXPECT_EQ(OutlineOf(zombie), EnemyHitVisualizationSystem::OutlineWidth);
    _app.Get().GetTime().SetTimeScale(1);
    // 13 frames are about 0.217 seconds, enough for the whole flash even if none of it had passed
    // before the stop.
    _app.RunFrames(13);
    EXPECT_EQ(OutlineOf(zombie), 0.0f);
}

TEST_F(CombatFeedbackTests, AHitWhoseTargetDiedWaitsForTheUnitsNextLivingMainTarget) {
    SceneObject& first = PutTarget("zombie", {{4, 4}}, 1, 0.5f);
    SceneObject& unit = PutFighter("BeatsForward", {4, 3});
    _app.RunFrames(1);
    // The target dies before the hit is given, so the frame that would handle the hit finds no
    // living main target.
    first.GetComponent<Health>()->SetCurrentValue(0);
    Hit(unit);
    _app.RunFrames(1);
    EXPECT_TRUE(Has<HitEvent>(unit)) << "kept";
    EXPECT_FALSE(Has<OutlineEvent>(first));
    _app.RunFrames(3);
    EXPECT_TRUE(Has<HitEvent>(unit)) << "still nothing to attack";

    SceneObject& next = PutTarget("zombie", {{5, 3}});
    // One frame both chooses the new zombie, to the right of the unit, and spends the waiting hit
    // on it. This holds only while targets are chosen before hits are handled.
    _app.RunFrames(1);
    EXPECT_FALSE(Has<HitEvent>(unit));
    EXPECT_EQ(OutlineOf(next), EnemyHitVisualizationSystem::OutlineWidth);
    EXPECT_EQ(OutlineOf(first), 0.0f);
}

TEST_F(CombatFeedbackTests, ADestroyableWithoutMaterialsNeverFlashes) {
    SceneObject& ghost = PutTarget("ghost", {{4, 4}});
    SceneObject& unit = PutFighter("BeatsForward", {4, 3});
    _app.RunFrames(1);
    Hit(unit);
    _app.RunFrames(1);
    // The ghost's template has no materials provider, so there is nothing to outline. The hit must
    // still be used up, or it would wait on the unit and flash a later target.
    EXPECT_FALSE(Has<OutlineEvent>(ghost));
    EXPECT_FALSE(Has<HitEvent>(unit)) << "the hit was handled all the same";
}

TEST_F(CombatFeedbackTests, AFlashThatOutlivesItsWorldEndsQuietly) {
    SceneObject& zombie = PutTarget("zombie", {{4, 4}});
    SceneObject& unit = PutFighter("BeatsForward", {4, 3});
    _app.RunFrames(1);
    Hit(unit);
    _app.RunFrames(1);
    ASSERT_EQ(OutlineOf(zombie), EnemyHitVisualizationSystem::OutlineWidth);
    Get<EcsController>().Dispose();  // the level changes
    // The ticker still calls Run on the disposed controller, and the flash still has to put the
    // outline back although the zombie's entity is gone. 20 frames, a third of a second, cover the
    // rest of the flash.
    _app.RunFrames(20);
    EXPECT_EQ(OutlineOf(zombie), 0.0f);
    // A failure caught and logged inside a frame would not fail the test by itself, so the log is
    // checked as well.
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0) << testing::PrintToString(_app.GetLog().GetErrors());
}

TEST_F(CombatFeedbackTests, AZombieWithNothingToAttackGrowlsOnceTheStartOfPlayIsOver) {
    PutTarget("box", {{2, 2}});
    _app.RunFrames(60);
    EXPECT_EQ(Engine::AudioDevice::Get().GetPlayingVoiceCount(), 0) << "a box does not growl";
    PutTarget("zombie", {{4, 4}});
    // Together with the 60 frames before, play is now 4.5 seconds old and must still be quiet. The
    // next stretch takes it to 6 seconds, by which time the growl has begun.
    _app.RunSeconds(3.5);
    EXPECT_EQ(Engine::AudioDevice::Get().GetPlayingVoiceCount(), 0) << "quiet for the first seconds of play";
    _app.RunSeconds(1.5);
    EXPECT_EQ(Engine::AudioDevice::Get().GetPlayingVoiceCount(), 1);
}

}  // namespace
}  // namespace Gameplay::Testing
