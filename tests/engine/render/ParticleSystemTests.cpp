/*
 * Runs particle systems through application frames and checks their particles, play state and stop
 * actions without drawing. AddBurst sets up an effect on an inactive object and then activates it,
 * which is what starts the burst. The tests advance the clock past chosen points of the emission
 * time and the particle lifetime, and look at the system after each step.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {
namespace {

class ParticleSystemTests : public ::testing::Test {
protected:
    // A burst of `count` that lives 0.3 s and emits for 0.1 s, added to an inactive object and then activated.
    ParticleSystem& AddBurst(ParticleStopAction action, int count = 8,
                             const std::function<void(ParticleSystem&)>& configure = {}) {
        // The object is inactive while the component is added and set up, because activation
        // starts the burst at once. Were it active, the burst would use the default settings.
        SceneObject& object = scene.CreateObject("Effect");
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.SetBurstCount(count);
        system.SetDuration(0.1f);
        system.SetLifetime({0.3f, 0.3f});
        system.SetStopAction(action);
        // Runs after the settings above, so a test can override them, but still before activation.
        if (configure) configure(system);
        object.SetActive(true);
        return system;
    }

    Testing::TestApplication application;
    Scene& scene = application.Get().GetScenes().CreateScene("Test");
};

TEST_F(ParticleSystemTests, ABurstPlaysOnActivationAndItsStopActionRunsWhenTheLastParticleDies) {
    // `active` and `destroyed` are what is expected of the object once the last particle has died.
    struct Case {
        ParticleStopAction action;
        bool active;
        bool destroyed;
    };
    for (Case test : {Case{ParticleStopAction::None, true, false}, Case{ParticleStopAction::Deactivate, false, false},
                      Case{ParticleStopAction::Destroy, false, true}}) {
        SCOPED_TRACE(static_cast<int>(test.action));
        ParticleSystem& system = AddBurst(test.action);
        // Tells whether the component still exists; the plain references below cannot be used for
        // that once it is destroyed.
        Ref<ParticleSystem> alive(system);
        SceneObject& object = system.GetObject();
        EXPECT_TRUE(system.IsPlaying());
        // The whole burst is there at once, before a frame has run.
        EXPECT_EQ(system.GetParticles().size(), 8U);

        // 0.25 s is past the 0.1 s of emission but short of the 0.3 s lifetime, so emission has
        // ended while the particles fly on.
        application.RunSeconds(0.25);
        EXPECT_TRUE(object.IsActiveSelf()) << "particles are still alive";
        EXPECT_FALSE(system.IsEmitting());
        // Now at 0.35 s, past the lifetime, so the stop action has had its turn.
        application.RunSeconds(0.1);
        ASSERT_EQ(static_cast<bool>(alive), !test.destroyed);
        // `system` and `object` refer to destroyed objects from here on and must not be touched.
        if (test.destroyed) continue;
        EXPECT_FALSE(system.IsPlaying());
        EXPECT_TRUE(system.GetParticles().empty());
        EXPECT_EQ(object.IsActiveSelf(), test.active);
    }
}

TEST_F(ParticleSystemTests, AReactivatedEffectPlaysAgainAndDeactivatingClearsIt) {
    ParticleSystem& system = AddBurst(ParticleStopAction::Deactivate);
    application.RunSeconds(0.5);
    ASSERT_FALSE(system.GetObject().IsActiveSelf());

    system.GetObject().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(system.GetParticles().size(), 8U);
    // Clears the particles immediately instead of letting them live out their 0.3 s.
    system.GetObject().SetActive(false);
    EXPECT_TRUE(system.GetParticles().empty());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTests, ParticlesFlyInGameTimeUnderGravityAndStopFreezesNothingButEmission) {
    ParticleSystem& system = AddBurst(ParticleStopAction::None, 1, [](ParticleSystem& system) {
        system.SetLifetime({10, 10});
        system.SetRate(20);
        system.SetDuration(5);
        system.SetGravity(10);
        system.SetStartSpeed({0, 0});
    });
    // The system is already playing from its activation. Playing it again keeps the first particle
    // and adds another burst of one, which makes two.
    system.Play();
    application.Get().GetTime().SetTimeScale(0);
    application.RunSeconds(0.5);
    // Half a second of frames at time scale 0 also emits nothing, though the rate is 20 a second.
    ASSERT_EQ(system.GetParticles().size(), 2U) << "the burst on activation and the one of Play";
    EXPECT_FLOAT_EQ(system.GetParticles()[0].position.y, 0) << "time stopped";

    application.Get().GetTime().SetTimeScale(1);
    application.RunSeconds(0.5);
    // Under 10 units/s^2 for half a second: 1.25 units down, give or take a frame of the integration.
    EXPECT_NEAR(system.GetParticles()[0].position.y, -1.25f, 0.1f);
    // The two burst particles plus 20 a second for 0.5 s make 12; the margin allows 11 to 13.
    EXPECT_NEAR(static_cast<float>(system.GetParticles().size()), 2 + 10, 1.5f) << "20 a second";

    system.Stop();
    size_t flying = system.GetParticles().size();
    application.RunSeconds(0.5);
    // Particles live 10 s and about 1 s of game time has passed, so none has died. Emission was
    // set to last 5 s, so the count stands still because of Stop.
    EXPECT_EQ(system.GetParticles().size(), flying);
    EXPECT_TRUE(system.IsPlaying()) << "until the last particle dies";
}

}  // namespace
}  // namespace Engine
