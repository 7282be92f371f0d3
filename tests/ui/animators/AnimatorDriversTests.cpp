/*
 * Checks how the unit and the enemy animator drivers turn state changes into animator parameters
 * and a facing. A test invokes an event on the parent object or calls SetAnimation on the driver,
 * then reads the parameters back as a string of bits and the direction from the model's transform.
 * Several tests clear or set a parameter by hand between two calls, which tells a driver that
 * leaves the animator alone from one that writes the same value again. The remaining tests cover
 * refused states and models that have no state events or no animator. The fixture runs one frame
 * after making a driver, before the test uses it.
 */
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Assets.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/fixtures/TestApplication.h"
#include "ui/animators/EnemyAnimatorController.h"
#include "ui/animators/EnemyStateEvents.h"
#include "ui/animators/UnitAnimatorController.h"
#include "ui/animators/UnitStateEvents.h"

namespace Gameplay {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// A unit and a zombie standing on the field, each with its model below it: the state events on the object, the
// animator and its driver on the model, as the templates have them. The animators run controllers that declare the
// drivers' parameters and have one still state, so that nothing but the drivers touches the parameters.
class AnimatorDriversTests : public ::testing::Test {
protected:
    // The cells are one step apart along z, so a zombie that attacks toward (0, 0, -1) is facing
    // the unit's cell.
    static constexpr glm::vec3 UnitCell{2, 0, 3};
    static constexpr glm::vec3 ZombieCell{2, 0, 4};

    // The files are written here, after the application has been built on the folder but before
    // Make loads a controller from it.
    AnimatorDriversTests() {
        folder.Write("animations/still.json", R"({"length": 1, "loop": true, "curves": []})");
        folder.Write("animations/unit.json", R"({
            "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Attack", "type": "Bool"},
                           {"name": "Knockdown", "type": "Bool"}],
            "states": [{"name": "Still", "clip": "animations/still"}]})");
        folder.Write("animations/enemy.json", R"({
            "parameters": [{"name": "Attack", "type": "Bool"}, {"name": "Damage", "type": "Bool"}],
            "states": [{"name": "Still", "clip": "animations/still"}]})");
    }

    // Builds the parent with its events first and then the model with its animator and driver. The
    // model is a child with no position of its own, so directions are reckoned from the cell given
    // to the parent.
    template <class TEvents, class TDriver>
    TDriver& Make(const char* name, glm::vec3 cell, const char* controller) {
        Engine::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(cell);
        object.AddComponent<TEvents>();
        Engine::SceneObject& model = scene.CreateObject("Model", &object);
        model.AddComponent<Engine::Animator>().SetController(
            app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::AnimatorController>(controller));
        return model.AddComponent<TDriver>();
    }
    UnitAnimatorController& MakeUnit() {
        auto& driver = Make<UnitStateEvents, UnitAnimatorController>("Brawler", UnitCell, "animations/unit");
        app.RunFrames(1);
        return driver;
    }
    EnemyAnimatorController& MakeZombie() {
        auto& driver = Make<EnemyStateEvents, EnemyAnimatorController>("Zombie", ZombieCell, "animations/enemy");
        app.RunFrames(1);
        return driver;
    }

    // Looks for the events on the parent and does not check either step, so it is only for drivers
    // built by Make. A driver on an object without a parent would dereference null here.
    static UnitStateEvents& EventsOf(UnitAnimatorController& driver) {
        return *driver.GetObject().GetParent()->GetComponent<UnitStateEvents>();
    }
    static EnemyStateEvents& EventsOf(EnemyAnimatorController& driver) {
        return *driver.GetObject().GetParent()->GetComponent<EnemyStateEvents>();
    }
    // Needs an Animator on the driver's own object; the hand-made models of the last test have
    // none.
    static Engine::Animator& AnimatorOf(BaseAnimatorController& driver) {
        return *driver.GetObject().GetComponent<Engine::Animator>();
    }
    // The parameters as "Idle Attack Knockdown" or "Attack Damage", each 1 or 0.
    static std::string UnitParameters(BaseAnimatorController& driver) {
        Engine::Animator& animator = AnimatorOf(driver);
        // The order of the bits is fixed: "010" means that only Attack is set.
        return Bit(animator, "Idle") + Bit(animator, "Attack") + Bit(animator, "Knockdown");
    }
    static std::string EnemyParameters(BaseAnimatorController& driver) {
        Engine::Animator& animator = AnimatorOf(driver);
        return Bit(animator, "Attack") + Bit(animator, "Damage");
    }
    // A trigger is read like a bool: it gives 1 once it is set, and the single still state has no
    // transition to use it up.
    static std::string Bit(Engine::Animator& animator, std::string_view name) {
        return animator.GetBool(name) ? "1" : "0";
    }
    // The ground direction the model's front points to.
    static glm::vec3 Facing(BaseAnimatorController& driver) { return driver.GetTransform().GetForward(); }

    ::Testing::ScratchFolder folder;
    ::Testing::TestApplication app{folder.GetPath()};
    // Initialised from the application, which in turn takes the folder's path, so these three
    // members must stay in this order.
    Engine::Scene& scene = app.Get().GetScenes().CreateScene("Field");
};

testing::AssertionResult Points(const glm::vec3& actual, const glm::vec3& expected) {
    // The tolerance absorbs the rounding of a rotation turned back into a direction. The failure
    // text prints both points, which a plain comparison of distances would not.
    if (glm::distance(actual, expected) <= 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST_F(AnimatorDriversTests, ANewModelFacesThePlayerAndSetsTheIdleTriggerOnlyOnItsFirstIdle) {
    UnitAnimatorController& unit = MakeUnit();
    // For the cell (2, 0, 3) this is the point (2, 0, 2), one step toward negative z.
    EXPECT_TRUE(Points(unit.GetLookAt(), UnitCell + glm::vec3(0, 0, -1))) << "made facing nowhere";
    // The two getters differ before the first event: no state has been applied yet, but the one
    // reported for the model is already Idle.
    EXPECT_EQ(unit.GetCurrentAnimationType(), AnimationType::None);
    EXPECT_EQ(unit.GetAnimationType(), AnimationType::Idle);

    EventsOf(unit).OnIdle.Invoke();
    EXPECT_EQ(UnitParameters(unit), "100");
    // The previous state is None because this idle is the first state applied. After the second
    // idle below it is Idle, so a repeated state is still recorded even though the trigger is not
    // set again.
    EXPECT_EQ(unit.GetPreviousAnimationType(), AnimationType::None);
    EXPECT_TRUE(Points(Facing(unit), {0, 0, -1}));

    // Without this reset the trigger would still read 1, and a second setting could not be told
    // from the first.
    AnimatorOf(unit).ResetTrigger("Idle");
    EventsOf(unit).OnIdle.Invoke();
    EXPECT_EQ(UnitParameters(unit), "000") << "combat repeats the idle every frame; the trigger is set once";
    EXPECT_EQ(unit.GetPreviousAnimationType(), AnimationType::Idle);
}

TEST_F(AnimatorDriversTests, TwoAttacksInARowSetTheBoolOnceAndTurnTheModelToTheSecondPoint) {
    UnitAnimatorController& unit = MakeUnit();
    // The event carries a point in the world, not a direction: (3, 0, 3) seen from (2, 0, 3) gives
    // the facing (1, 0, 0).
    EventsOf(unit).OnAttack.Invoke(UnitCell + glm::vec3(1, 0, 0));
    EXPECT_EQ(UnitParameters(unit), "010");
    EXPECT_EQ(unit.GetAnimationType(), AnimationType::Attack);
    EXPECT_TRUE(Points(Facing(unit), {1, 0, 0}));

    AnimatorOf(unit).SetBool("Attack", false);
    // The point is (2, 0.5, 6), an offset of (0, 0.5, 3) from the unit. Facing drops the height,
    // leaving (0, 0, 3), which has the direction (0, 0, 1), while GetLookAt keeps the point whole.
    glm::vec3 second = UnitCell + glm::vec3(0, 0.5f, 3);
    EventsOf(unit).OnAttack.Invoke(second);
    EXPECT_EQ(UnitParameters(unit), "000") << "the bool is not set again";
    EXPECT_TRUE(Points(unit.GetLookAt(), second));
    EXPECT_TRUE(Points(Facing(unit), {0, 0, 1})) << "it turns on the ground, not up to a higher point";
}

TEST_F(AnimatorDriversTests, AKnockedDownUnitRisesWithKnockdownClearedAndItsFacingUnchanged) {
    UnitAnimatorController& unit = MakeUnit();
    EventsOf(unit).OnAttack.Invoke(UnitCell + glm::vec3(-1, 0, 0));
    EventsOf(unit).OnKnockdown.Invoke();
    // Knockdown is added to Attack and does not replace it, which is why rising leaves "010" and
    // not "000".
    EXPECT_EQ(UnitParameters(unit), "011");
    EXPECT_EQ(unit.GetAnimationType(), AnimationType::Knockdown);
    // A second knockdown in a row must not upset the rise that follows: one OnRise is enough to
    // clear the bool.
    EventsOf(unit).OnKnockdown.Invoke();
    EventsOf(unit).OnRise.Invoke();
    EXPECT_EQ(UnitParameters(unit), "010");
    EXPECT_EQ(unit.GetAnimationType(), AnimationType::Rise);
    EXPECT_TRUE(Points(Facing(unit), {-1, 0, 0}));
    // Neither knockdown nor rise passes a point, so the one from the last attack, (1, 0, 3), has
    // to survive both.
    EXPECT_TRUE(Points(unit.GetLookAt(), UnitCell + glm::vec3(-1, 0, 0)));

    // Back in the fight the unit attacks again; once it idles it is the idle that a new model restores.
    EventsOf(unit).OnAttack.Invoke(UnitCell + glm::vec3(-1, 0, 0));
    EXPECT_EQ(UnitParameters(unit), "010");
    EventsOf(unit).OnIdle.Invoke();
    // Idle clears the Attack bool that was kept through the knockdown, and sets the trigger
    // because the state before it was not Idle.
    EXPECT_EQ(UnitParameters(unit), "100");
    EXPECT_EQ(unit.GetAnimationType(), AnimationType::Idle);
}

TEST_F(AnimatorDriversTests, ADestroyablesDriverSetsAttackAndDamageOnlyOnAChangeAndFacesThePlayerWhenHit) {
    EnemyAnimatorController& zombie = MakeZombie();
    EnemyStateEvents& events = EventsOf(zombie);
    events.OnAttack.Invoke(ZombieCell + glm::vec3(0, 0, -1));
    EXPECT_EQ(EnemyParameters(zombie), "10");
    EXPECT_TRUE(Points(Facing(zombie), {0, 0, -1}));
    // A repeated attack still turns the model, although the state has not changed.
    events.OnAttack.Invoke(ZombieCell + glm::vec3(1, 0, 0));
    EXPECT_TRUE(Points(Facing(zombie), {1, 0, 0}));

    events.OnDamage.Invoke();
    // Damage replaces Attack, unlike a unit's knockdown, and turns the model back to (0, 0, -1)
    // from the (1, 0, 0) of the last attack.
    EXPECT_EQ(EnemyParameters(zombie), "01");
    EXPECT_TRUE(Points(Facing(zombie), {0, 0, -1}));
    AnimatorOf(zombie).SetBool("Damage", false);
    events.OnDamage.Invoke();
    EXPECT_EQ(EnemyParameters(zombie), "00") << "repeated damage leaves the animator alone";

    events.OnIdle.Invoke();
    // Attack is set behind the driver's back. If the second idle wrote its parameters again, the
    // result would be "00" and not "10".
    AnimatorOf(zombie).SetBool("Attack", true);
    events.OnIdle.Invoke();
    EXPECT_EQ(EnemyParameters(zombie), "10");
    EXPECT_EQ(zombie.GetAnimationType(), AnimationType::Idle) << "only a model swap's call records the state";

    // The direct call records Damage as the state and also clears the Attack bool set by hand
    // above.
    zombie.SetAnimation(AnimationType::Damage, {});
    EXPECT_EQ(zombie.GetAnimationType(), AnimationType::Damage);
    EXPECT_EQ(EnemyParameters(zombie), "01");
}

TEST_F(AnimatorDriversTests, AStateADriverDoesNotKnowIsAnErrorNamingTheParameterAndTheState) {
    UnitAnimatorController& unit = MakeUnit();
    EnemyAnimatorController& zombie = MakeZombie();
    // Each value must throw ArgumentOutOfRangeError. A normal return reaches ADD_FAILURE, and an
    // exception of another type leaves the loop and fails the test.
    for (AnimationType type : {AnimationType::Damage, AnimationType::None, static_cast<AnimationType>(9)}) {
        try {
            unit.SetAnimation(type, {});
            ADD_FAILURE() << "the unit took " << static_cast<int>(type);
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            EXPECT_THAT(error.what(), HasSubstr("type is ")) << static_cast<int>(type);
        }
    }
    // "Model" is the name Make gives to the object that carries the driver, so the message also
    // says which object refused.
    EXPECT_THAT([&] { unit.SetAnimation(AnimationType::Damage, {}); },
                ::testing::ThrowsMessage<Engine::ArgumentOutOfRangeError>(
                    AllOf(HasSubstr("type is Damage"), HasSubstr("Model"))));
    for (AnimationType type : {AnimationType::Knockdown, AnimationType::Rise, AnimationType::None}) {
        EXPECT_THROW(zombie.SetAnimation(type, {}), Engine::ArgumentOutOfRangeError) << static_cast<int>(type);
    }
    EXPECT_THAT([&] { zombie.SetAnimation(AnimationType::Rise, {}); },
                ::testing::ThrowsMessage<Engine::ArgumentOutOfRangeError>(HasSubstr("animationType is Rise")));
    // These are the values a driver has before its first event, so the refused calls have left no
    // trace in either driver.
    EXPECT_EQ(unit.GetCurrentAnimationType(), AnimationType::None) << "a refused state changes nothing";
    EXPECT_EQ(zombie.GetAnimationType(), AnimationType::Idle);
}

TEST_F(AnimatorDriversTests, AModelOutsideAUnitIsPosedByHandAndOneWithoutAnAnimatorOnlyTurns) {
    Engine::SceneObject& preview = scene.CreateObject("Preview");
    auto& posed = preview.AddComponent<UnitAnimatorController>();
    // This model does have a parent, but one without enemy state events, so the lack of events
    // must be tolerated as well as the lack of a parent.
    Engine::SceneObject& bare = scene.CreateObject("Bare", &preview);
    auto& turning = bare.AddComponent<EnemyAnimatorController>();
    app.RunFrames(1);

    posed.SetAnimation(AnimationType::Attack, {3, 0, 0});
    EXPECT_TRUE(Points(Facing(posed), {1, 0, 0}));
    turning.SetAnimation(AnimationType::Attack, {0, 0, 5});
    turning.SetAnimation(AnimationType::Idle, {});
    // Idle ignores the point it is given and turns the model to (0, 0, -1), away from the (0, 0,
    // 1) of the attack before it.
    EXPECT_TRUE(Points(Facing(turning), {0, 0, -1}));
    // A missing animator is logged but is not counted as an error.
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
    EXPECT_TRUE(app.GetLog().Contains("\"Bare\" has an animator driver but no Animator"));
}

}  // namespace
}  // namespace Gameplay
