// What a unit's or a zombie's model does when its animation reaches a named moment: mark the unit's entity as having
// landed a blow, play the weapon's particles, play the weapon's sound. The operations are called by the names the
// clips use.
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "combat/ecs/CombatComponents.h"
#include "combat/feedback/AnimationHitEvents.h"
#include "combat/vfx/VfxEvents.h"
#include "combat/vfx/VfxMark.h"
#include "engine/animation/Operations.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/ecs/EcsConversion.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/resources/ValuesFixture.h"
#include "framework/sound/SoundSystem.h"
#include "loop/sound/SoundEvents.h"
#include "support/fixtures/TestApplication.h"

namespace Gameplay {
namespace {

// Calls the operation as an animation event does: by its name, on the component that offers it.
template <class T>
void CallEvent(T& receiver, std::string_view operation) {
    // Looking the entry up first makes an operation missing from the list fail by its name. The
    // assertion returns from this helper only, so the call through a null entry is skipped while
    // the calling test carries on.
    const Engine::OperationList::Entry* entry = Engine::GetOperationList<T>().Find(operation);
    ASSERT_NE(entry, nullptr) << operation;
    entry->call(receiver, {});
}

// --- The hit frame -----------------------------------------------------------------------------------------------

class AnimationHitEventsTests : public ::testing::Test {
protected:
    // A unit converted into the level's world, its model below it.
    AnimationHitEvents& MakeUnitModel(bool converted = true) {
        // The unit is the parent and the model its child, which is the shape EntityOf relies on
        // when it climbs from the receiver to the parent. With converted false the parent gets no
        // ConvertToEntity, so no conversion can give this model an entity.
        Engine::SceneObject& unit = scene.CreateObject("Brawler");
        if (converted) unit.AddComponent<Engine::ConvertToEntity>();
        Engine::SceneObject& model = scene.CreateObject("Model", &unit);
        auto& receiver = model.AddComponent<AnimationHitEvents>();
        app.RunFrames(1);
        return receiver;
    }
    // Only for a model made with converted left true: the parent's ConvertToEntity is dereferenced
    // without a check. It is asked after ConvertScene, since the entity comes from the conversion.
    [[nodiscard]] Engine::EcsEntity EntityOf(AnimationHitEvents& receiver) {
        return receiver.GetObject().GetParent()->GetComponent<Engine::ConvertToEntity>()->GetEntity();
    }

    ::Testing::TestApplication app;
    // Members are initialised in the order they are declared, so app has to stay above this line,
    // whose initialiser already uses it.
    Engine::Scene& scene = app.Get().GetScenes().CreateScene("Level");
    // The world starts out apart from the scene. Each test calls ConvertScene itself, which lets
    // one of them send events before the conversion has happened.
    std::shared_ptr<Engine::EcsWorld> world = std::make_shared<Engine::EcsWorld>();
};

TEST_F(AnimationHitEventsTests, AHitFrameMarksTheUnitsEntityOnceUntilCombatHasTakenTheMark) {
    AnimationHitEvents& receiver = MakeUnitModel();
    app.Get().GetStatic<Engine::EcsConversion>().ConvertScene(*world);
    Engine::EcsPool<HitEvent>& hits = world->GetPool<HitEvent>();
    Engine::EcsEntity unit = EntityOf(receiver);

    CallEvent(receiver, "OnHitEvent");
    EXPECT_TRUE(hits.Has(unit));
    CallEvent(receiver, "OnHitEvent");
    EXPECT_EQ(hits.GetCount(), 1u) << "a mark still waiting is not added twice";

    // Deleting the mark by hand plays the part of combat taking it. Has would still be true from
    // the first blow otherwise, and the third call would prove nothing.
    hits.Del(unit);
    CallEvent(receiver, "OnHitEvent");
    EXPECT_TRUE(hits.Has(unit)) << "the next blow marks it again";
}

// Two ways of having no entity are told apart here. The preview has no ConvertToEntity and stays
// without one for good, while the other unit only waits for ConvertScene. After the conversion the
// preview's event leaves the count at 0 and the other's raises it to 1, so the receiver must not
// settle on "no entity" at its first failed call.
TEST_F(AnimationHitEventsTests, AModelWithoutAnEntityLandsItsBlowsOnNothing) {
    AnimationHitEvents& preview = MakeUnitModel(false);
    AnimationHitEvents& beforeTheWorld = MakeUnitModel();
    CallEvent(preview, "OnHitEvent");
    CallEvent(beforeTheWorld, "OnHitEvent");

    app.Get().GetStatic<Engine::EcsConversion>().ConvertScene(*world);
    CallEvent(preview, "OnHitEvent");
    EXPECT_EQ(world->GetPool<HitEvent>().GetCount(), 0u);
    CallEvent(beforeTheWorld, "OnHitEvent");
    EXPECT_EQ(world->GetPool<HitEvent>().GetCount(), 1u) << "converted since, it is found now";

    // The receiver that was just able to mark its unit is called once more after its world has
    // been cleared from the conversion and destroyed. The pool can't be asked any more, so the log
    // is what shows that the call passed without an error.
    app.Get().GetStatic<Engine::EcsConversion>().ClearWorld();
    world->Destroy();
    CallEvent(beforeTheWorld, "OnHitEvent");
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

// --- The weapon's particles --------------------------------------------------------------------------------------

class VfxEventsTests : public ::testing::Test {
protected:
    // Particles that wait to be played, as the models' attack particles do.
    Engine::ParticleSystem& AddSystem(const char* name, Engine::SceneObject& parent) {
        Engine::SceneObject& object = scene.CreateObject(name, &parent);
        // The object is inactive while the system is added and set up, so that playing on
        // activation is already turned off when SetActive(true) comes. A system that started by
        // itself would spoil the checks that only an event plays it.
        object.SetActive(false);
        auto& system = object.AddComponent<Engine::ParticleSystem>();
        system.SetPlayOnActivation(false);
        // A burst gives particles right away, and their lifetime outlasts the two frames the test
        // runs. An empty list after Stop is therefore the work of Stop and not of age.
        system.SetBurstCount(8);
        system.SetLifetime({2, 2});
        object.SetActive(true);
        return system;
    }

    ::Testing::TestApplication app;
    Engine::Scene& scene = app.Get().GetScenes().CreateScene("Level");
};

// Dust carries the mark, Grit hangs below Dust, and Smoke is a sibling of Dust without a mark.
// That makes Smoke the control: it must neither start with a weapon's event nor be cleared by
// Stop.
TEST_F(VfxEventsTests, EachWeaponsEventPlaysTheMarkedParticlesAndStopClearsThemAndThoseBelow) {
    Engine::SceneObject& model = scene.CreateObject("Model");
    auto& receiver = model.AddComponent<VfxEvents>();
    Engine::ParticleSystem& marked = AddSystem("Dust", model);
    marked.GetObject().AddComponent<VfxMark>();
    Engine::ParticleSystem& below = AddSystem("Grit", marked.GetObject());
    Engine::ParticleSystem& elsewhere = AddSystem("Smoke", model);
    app.RunFrames(1);

    // Each round begins with Stop, because the particles started by the previous weapon would
    // otherwise still be emitting and hide an event that does nothing.
    for (const char* weapon : {"OnUnitAttackHammer", "OnUnitAttackGun", "OnUnitAttackAxe", "OnUnitAttackFiregun"}) {
        CallEvent(receiver, "Stop");
        EXPECT_FALSE(marked.IsEmitting());
        CallEvent(receiver, weapon);
        EXPECT_TRUE(marked.IsEmitting()) << weapon;
        EXPECT_FALSE(elsewhere.IsPlaying()) << weapon;
    }
    // The other two systems are started by hand so that Stop has something to clear below the mark
    // and something to spare beside it. The two assertions make sure there were particles before
    // their absence is checked.
    below.Play();
    elsewhere.Play();
    app.RunFrames(2);
    ASSERT_FALSE(marked.GetParticles().empty());
    ASSERT_FALSE(below.GetParticles().empty());

    CallEvent(receiver, "Stop");
    EXPECT_FALSE(marked.IsEmitting());
    EXPECT_FALSE(below.IsEmitting());
    EXPECT_TRUE(marked.GetParticles().empty());
    EXPECT_TRUE(below.GetParticles().empty());
    EXPECT_FALSE(elsewhere.GetParticles().empty()) << "only the mark and what is below it";
}

// One model has particles but no mark, the other a mark on an object without particles. Both must
// take the weapon's event and Stop quietly, and the unmarked smoke must not be played as a
// substitute.
TEST_F(VfxEventsTests, AModelWithoutMarkedParticlesIgnoresItsAttackEvents) {
    Engine::SceneObject& unmarked = scene.CreateObject("Model");
    auto& withoutMark = unmarked.AddComponent<VfxEvents>();
    Engine::ParticleSystem& smoke = AddSystem("Smoke", unmarked);
    Engine::SceneObject& bare = scene.CreateObject("Other");
    auto& withEmptyMark = bare.AddComponent<VfxEvents>();
    scene.CreateObject("Mark", &bare).AddComponent<VfxMark>();
    app.RunFrames(1);

    for (VfxEvents* receiver : {&withoutMark, &withEmptyMark}) {
        CallEvent(*receiver, "OnUnitAttackHammer");
        CallEvent(*receiver, "Stop");
    }
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

// --- The weapon's sound ------------------------------------------------------------------------------------------

// A game scene whose container serves a sound system that knows one sound only, on the null audio output.
class SoundStage {
public:
    explicit SoundStage(std::string_view knownSound) {
        content.Write("sounds/Thud.json", R"({"layers": [{"frequency": 220, "duration": 20}]})");
        content.Write("Settings/SoundSettings.json",
                      R"({"sounds": [{"name": ")" + std::string(knownSound) + R"(", "clips": ["sounds/Thud"]}]})");
        app.Get().OpenStorage(data.GetPath());
        // The mixer is reached through the shared audio device. The groups are added before
        // anything names them: the exposed parameters first, then the outputs of the sources.
        Engine::AudioMixer& mixer = Engine::AudioDevice::Get().GetMixer();
        mixer.AddGroup("Effects");
        mixer.AddGroup("Music");
        mixer.ExposeParameter("VolumeFX", "Effects");
        mixer.ExposeParameter("VolumeMusic", "Music");
        Engine::Scene& scene = app.Get().GetScenes().CreateScene("Game");
        Engine::AudioSource* sources[3];
        // Sources 0 and 1 go to Effects and source 2 to Music, and they are handed to the sound
        // system in that same order.
        for (int i = 0; i < 3; ++i) {
            sources[i] = &scene.CreateObject("Source").AddComponent<Engine::AudioSource>();
            sources[i]->SetOutput(i < 2 ? "Effects" : "Music");
        }
        // The sound system is created before the installer is added, because the installer's
        // lambda dereferences it when it runs.
        sound = std::make_shared<Brennic::SoundSystem>(Brennic::AudioSources{sources[0], sources[1], sources[2]});
        Engine::SceneObject& systems = scene.CreateObject("Systems");
        systems.AddComponent<Brennic::ValuesTesting::LambdaInstaller>(
            [this](Engine::Container& container) { container.BindInstance(*sound).AsSelf(); });
        systems.AddComponent<Engine::Container>();
        app.RunFrames(1);
        sound->Initialize();
        model = &scene.CreateObject("Model").AddComponent<SoundEvents>();
        app.RunFrames(1);
    }

    ::Testing::ScratchFolder content;
    ::Testing::ScratchFolder data;
    ::Testing::TestApplication app{content.GetPath()};
    std::shared_ptr<Brennic::SoundSystem> sound;
    SoundEvents* model = nullptr;
};

TEST(SoundEventsTests, EachAnimationEventPlaysTheSoundOfItsNameAtOnce) {
    // The last argument of 0 keeps a value the environment already has. This comes before the
    // first stage, whose constructor is what reaches for the audio device.
    setenv("ALSOFT_DRIVERS", "null", 0);
    struct Case {
        const char* operation;
        const char* sound;
    };
    for (Case row : {Case{"OnZombieAttack", "ZombieAttack"}, Case{"OnUnitAttackHammer", "UnitAttackHammer"},
                     Case{"OnUnitAttackGun", "UnitAttackGun"}, Case{"OnUnitAttackAxe", "UnitAttackAxe"},
                     Case{"OnUnitAttackFiregun", "UnitAttackFiregun"}}) {
        SoundStage stage(row.sound);
        // The device outlives each stage, so a voice from an earlier row may still be counted; the
        // test looks for one more voice than before instead of a fixed number.
        int before = Engine::AudioDevice::Get().GetPlayingVoiceCount();
        CallEvent(*stage.model, row.operation);
        EXPECT_EQ(Engine::AudioDevice::Get().GetPlayingVoiceCount(), before + 1)
            << row.operation << ", no frame needed";
        EXPECT_EQ(stage.app.GetLog().GetErrorCount(), 0)
            << row.operation << " asked for another sound than " << row.sound;
    }
}

}  // namespace
}  // namespace Gameplay
