// The animations as content: every model that moves carries its animator, its driver and the receivers of its
// clips' events, made from its template as the game makes it; each controller loads and declares the parameters its
// driver sets; each clip's events are offered by a component of the animated object; a unit's blow lands (calls
// "OnHitEvent") at the moment its weapon sounds and sparks; the destroyables rest without an outline and flash a
// light one.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "../startup/StartupFixture.h"
#include "combat/feedback/AnimationHitEvents.h"
#include "combat/vfx/VfxEvents.h"
#include "combat/vfx/VfxMark.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Operations.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "loop/sound/SoundEvents.h"
#include "ui/animators/EnemyAnimatorController.h"
#include "ui/animators/FanAnimation.h"
#include "ui/animators/TrolleyAnimator.h"
#include "ui/animators/UnitAnimatorController.h"

namespace Brennic {
namespace {

using Engine::AnimatorParameterType;

// The operation each unit kind's weapon calls when its blow lands.
const std::map<std::string, std::string> WeaponEvents = {{"MeleeWithSplash", "OnUnitAttackHammer"},
                                                         {"BeatsForward", "OnUnitAttackGun"},
                                                         {"BeatsAround", "OnUnitAttackAxe"},
                                                         {"Supporter", "OnUnitAttackFiregun"}};
// The same four names as the values of WeaponEvents, kept as a set so that a strike is recognised
// whichever weapon it belongs to. A model that calls another kind's weapon is thus still counted
// as striking, and then fails the check for its own weapon.
const std::set<std::string> StrikeEvents = {"OnUnitAttackHammer", "OnUnitAttackGun", "OnUnitAttackAxe",
                                            "OnUnitAttackFiregun"};

// Each test runs with the preview scene active and adds its models there through Make. Nothing
// here removes them, so the models a test makes in a loop stand in the scene together until the
// test ends.
class AnimationContentTests : public Testing::StartupTest {
protected:
    void SetUp() override {
        Open("ModelsPreview");
        // Make puts its objects into the active scene, so the switch has to be complete before a
        // test body starts.
        ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == "ModelsPreview"; }));
    }

    // Loads the template at once, makes an object from it in the active scene and runs one frame,
    // so that the application has had a turn with the new object before the test looks at it.
    Engine::SceneObject& Make(const std::string& path) {
        auto source = app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>(path);
        Engine::SceneObject& made = Engine::Instantiate(*source, *GetScenes().GetActiveScene());
        app.RunFrames(1);
        return made;
    }

    // The parameters the animator's controller declares, by name.
    static std::map<std::string, AnimatorParameterType> ParametersOf(const Engine::Animator& animator) {
        // Keyed by name, so the order in which the controller declares its parameters doesn't
        // matter. Callers compare the whole map: a missing parameter, an extra one or one of
        // another type fails the test.
        std::map<std::string, AnimatorParameterType> parameters;
        for (const auto& parameter : animator.GetController()->GetParameters())
            parameters[parameter.name] = parameter.type;
        return parameters;
    }

    // Every event of every clip the animator may play is an operation that a component of its object offers.
    static void ExpectEventsAreHeard(const Engine::Animator& animator) {
        for (const auto& state : animator.GetController()->GetStates()) {
            for (const Engine::AnimationEvent& event : state.clip->GetEvents()) {
                bool offered = false;
                // Only the components on the animator's own object are asked. An operation offered
                // by a parent or a child does not count.
                for (const auto& component : animator.GetObject().GetAllComponents()) {
                    // Components that offer no operations give null here and are passed over.
                    auto* target = dynamic_cast<Engine::OperationTarget*>(component.get());
                    offered = offered || (target && target->GetOperations().Find(event.operation));
                }
                // An expectation, not an assertion, so one run names every unheard event of the
                // model and not just the first.
                EXPECT_TRUE(offered) << animator.GetObject().GetName() << ": nothing hears \"" << event.operation
                                     << "\" of " << state.clip->GetPath();
            }
        }
    }
};

// Twelve models are made, four kinds in three tiers, each checked first for its components and
// then for the timing of its clips. The timing check gathers a clip's events by moment and looks
// at what is called together.
TEST_F(AnimationContentTests, EveryUnitModelStrikesWithItsWeaponAtTheFrameItsBlowLands) {
    for (const auto& [kind, weapon] : WeaponEvents) {
        for (int tier = 1; tier <= 3; ++tier) {
            // The path is the kind followed by the tier, for example
            // "templates/models/units/BeatsAround2".
            Engine::SceneObject& model = Make("templates/models/units/" + kind + std::to_string(tier));
            const std::string name = model.GetName() + " " + kind + std::to_string(tier);
            auto* animator = model.GetComponent<Engine::Animator>();
            ASSERT_NE(animator, nullptr) << name;
            ASSERT_NE(animator->GetController(), nullptr) << name;
            EXPECT_NE(model.GetComponent<Gameplay::UnitAnimatorController>(), nullptr) << name;
            EXPECT_NE(model.GetComponent<Gameplay::AnimationHitEvents>(), nullptr) << name;
            EXPECT_NE(model.GetComponent<Gameplay::SoundEvents>(), nullptr) << name;
            EXPECT_NE(model.GetComponent<Gameplay::VfxEvents>(), nullptr) << name;
            auto* mark = model.GetComponentInChildren<Gameplay::VfxMark>(true);
            ASSERT_NE(mark, nullptr) << name;
            ASSERT_NE(mark->GetVfx(), nullptr) << name;
            // Particles that played on activation would show as soon as the model appeared, with
            // no blow struck.
            EXPECT_FALSE(mark->GetVfx()->IsPlayingOnActivation()) << name << ": its particles wait for the blow";

            EXPECT_EQ(ParametersOf(*animator),
                      (std::map<std::string, AnimatorParameterType>{{"Idle", AnimatorParameterType::Trigger},
                                                                    {"Attack", AnimatorParameterType::Bool},
                                                                    {"Knockdown", AnimatorParameterType::Bool}}))
                << name;
            ExpectEventsAreHeard(*animator);

            // A clip with a strike in it lands a blow at the same moment; the attack has one.
            int strikes = 0;
            for (const auto& state : animator->GetController()->GetStates()) {
                // Keyed by the exact time. OnHitEvent and OnUnitAttackAxe both at 0.5 share one
                // entry and pass; with the blow at 0.5 and the axe at 0.51 there are two entries,
                // and the one with the axe fails for lack of OnHitEvent.
                std::map<float, std::set<std::string>> moments;
                for (const Engine::AnimationEvent& event : state.clip->GetEvents())
                    moments[event.time].insert(event.operation);
                for (const auto& [time, operations] : moments) {
                    bool strike = false;
                    for (const std::string& operation : operations) strike = strike || StrikeEvents.contains(operation);
                    // Moments without a weapon's call are free to hold other events and are not
                    // counted.
                    if (!strike) continue;
                    ++strikes;
                    EXPECT_TRUE(operations.contains("OnHitEvent")) << name << " " << state.name << " at " << time;
                    EXPECT_TRUE(operations.contains(weapon)) << name << " " << state.name << " at " << time;
                }
                if (state.name == "Attack") {
                    EXPECT_TRUE(state.loop) << name << ": it strikes again and again while it fights";
                    // Counts every moment of the clip, not only strikes: an event of any sort at a
                    // second time in the attack fails this.
                    EXPECT_EQ(moments.size(), 1u) << name << ": one blow a swing";
                }
            }
            // Summed over all the states of the controller, so a strike in a clip other than the
            // attack's would make it two.
            EXPECT_EQ(strikes, 1) << name;
        }
    }
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(AnimationContentTests, DestroyablesAreDrivenAndRestWithoutAnOutlineThatTheirFlashLightsUp) {
    for (const char* path :
         {"templates/models/zombies/Zombie1", "templates/models/zombies/Zombie2", "templates/models/zombies/Zombie3",
          "templates/models/buildings/Crate", "templates/models/buildings/FactoryClosedLeft",
          "templates/models/buildings/FactoryClosedRight", "templates/models/buildings/BorderClosed",
          "templates/models/buildings/ExitClosed"}) {
        Engine::SceneObject& model = Make(path);
        // The driver may sit on a child of the model, and the animator is then looked for on that
        // same object.
        auto* driver = model.GetComponentInChildren<Gameplay::EnemyAnimatorController>();
        ASSERT_NE(driver, nullptr) << path;
        auto* animator = driver->GetObject().GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr) << path;
        EXPECT_EQ(ParametersOf(*animator),
                  (std::map<std::string, AnimatorParameterType>{{"Attack", AnimatorParameterType::Bool},
                                                                {"Damage", AnimatorParameterType::Bool}}))
            << path;
        ExpectEventsAreHeard(*animator);

        std::vector<Engine::MeshRenderer*> renderers;
        model.GetComponentsInChildren(renderers, true);
        for (Engine::MeshRenderer* renderer : renderers) {
            Engine::Material& material = renderer->GetMaterial();
            // The width hides the outline at rest while the colour is already in place for the
            // flash.
            EXPECT_EQ(material.GetOutlineWidth(), 0) << path << " " << renderer->GetObject().GetName();
            glm::vec4 flash = material.GetOutlineColor();
            // White sums to 3, so only a colour close to it passes: (1, 1, 0.8) gives 2.8 and
            // does, (1, 1, 0.6) gives 2.6 and does not. Alpha is left out.
            EXPECT_GT(flash.r + flash.g + flash.b, 2.7f) << path << " " << renderer->GetObject().GetName();
        }
    }
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(AnimationContentTests, AWorkingFactoryHasAFanThatTurnsAndACartItsFactoryFinds) {
    for (const char* side : {"Left", "Right"}) {
        Engine::SceneObject& model = Make(std::string("templates/models/buildings/FactoryWorking") + side);
        // The fan is found by its path from the model's root, so renaming or moving either object
        // in the template breaks this.
        Engine::SceneObject* fan = model.FindChild("FanMount/Fan");
        ASSERT_NE(fan, nullptr) << side;
        EXPECT_NE(fan->GetComponent<Gameplay::FanAnimation>(), nullptr) << side;
        auto* trolley = model.GetComponentInChildren<Gameplay::TrolleyAnimator>();
        ASSERT_NE(trolley, nullptr) << side;
        Engine::Animator* cart = model.FindChild("Trolley")->GetComponent<Engine::Animator>();
        ASSERT_NE(cart, nullptr) << side;
        EXPECT_EQ(ParametersOf(*cart),
                  (std::map<std::string, AnimatorParameterType>{{"Show", AnimatorParameterType::Bool}}));

        // The cart fills up and is shown until it is emptied.
        EXPECT_TRUE(cart->IsInState("Hidden")) << side;
        trolley->Show();
        // The state is read only after the animator has had time to leave the hidden one; the same
        // holds for hiding below.
        RunFor(1);
        EXPECT_TRUE(cart->IsInState("Shown")) << side;
        trolley->Hide();
        RunFor(1);
        EXPECT_TRUE(cart->IsInState("Hidden")) << side;
    }
    // Covers the whole test, so an error logged while either side was loaded or played fails it
    // too.
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic
