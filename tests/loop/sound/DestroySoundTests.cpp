// The sound an object makes when it leaves the field, heard on the null audio output through a sound system of the
// game's shape whose clips ring long enough to be counted.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "data/enums/PlayKinds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/EnumNames.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/resources/ValuesFixture.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundSystem.h"
#include "loop/sound/DestroySound.h"
#include "loop/state/GameStateController.h"
#include "utilities/app/AppState.h"

namespace Gameplay {
namespace {

// Builds the container anew for each test and counts playing voices, with three audio sources
// behind the sound system: two on the effects group and one on music.
class DestroySoundTests : public Brennic::ValuesTesting::ValuesFixture {
protected:
    // Has to run before the audio library reads its driver list. The last argument 0 keeps a value
    // already set in the environment.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }

    void SetUp() override {
        // The long duration keeps a clip playing when it is counted a frame later, and also while
        // the next object of the same test is destroyed.
        WriteContent("sounds/Ring.json", R"({"layers": [{"frequency": 330, "duration": 5}]})");
        WriteContent("Settings/SoundSettings.json", R"({"sounds": [
            {"name": "ZombieDeath", "clips": ["sounds/Ring"]}, {"name": "OpeningBuild", "clips": ["sounds/Ring"]}]})");
        // The group names must match those given to SetOutput below.
        Engine::AudioMixer& mixer = Engine::AudioDevice::Get().GetMixer();
        mixer.AddGroup("Effects");
        mixer.AddGroup("Music");
        mixer.ExposeParameter("VolumeFX", "Effects");
        mixer.ExposeParameter("VolumeMusic", "Music");
        _container = &MakeContainer<>([](Engine::Container& c) {
            Engine::Scene& scene = *c.GetObject().GetScene();
            auto& fx = scene.CreateObject("Effects").AddComponent<Engine::AudioSource>();
            auto& combo = scene.CreateObject("Combo").AddComponent<Engine::AudioSource>();
            auto& music = scene.CreateObject("Music").AddComponent<Engine::AudioSource>();
            fx.SetOutput("Effects");
            combo.SetOutput("Effects");
            music.SetOutput("Music");
            c.Bind<Brennic::SoundSystem>()
                .FromMethod([&fx, &combo, &music] {
                    // The sound system receives pointers to the sources, while the components
                    // themselves belong to the scene objects created above.
                    return std::make_unique<Brennic::SoundSystem>(Brennic::AudioSources{&fx, &combo, &music});
                })
                .AsSelf()
                .AsInterfaces<Engine::IInitializable>();
            c.BindInstance(c.GetObject().AddComponent<Utilities::AppState>()).AsSelf();
            c.Bind<GameStateController>().AsSelf();
        });
        _app.RunFrames(1);
    }

    // An object of the container's scene that makes `sound` when it goes.
    Engine::SceneObject& MakeNoisy(Brennic::Sound sound) {
        // The sound is set before the object is handed out, so a test has nothing left to do but
        // destroy it.
        Engine::SceneObject& object = _container->GetObject().GetScene()->CreateObject("Noisy");
        object.AddComponent<DestroySound>().SetSound(sound);
        return object;
    }
    // Destroys the object in `state` and tells how many sounds began in that frame.
    int DestroyIn(Engine::SceneObject& object, GameplayStateType state) {
        // The state is set before the destruction because it decides whether the sound is made.
        // The result is a difference, so clips still ringing do not disturb it: after one earlier
        // sound the count goes from 1 to 2 and the answer is 1.
        _container->Resolve<GameStateController>().SetCurrentState(state);
        int before = Engine::AudioDevice::Get().GetPlayingVoiceCount();
        object.Destroy();
        _app.RunFrames(1);
        return Engine::AudioDevice::Get().GetPlayingVoiceCount() - before;
    }

    // Not owned here; SetUp points it at the container it has just made.
    Engine::Container* _container = nullptr;
};

TEST_F(DestroySoundTests, AnObjectDestroyedInPlayMakesItsSoundAtOnce) {
    EXPECT_EQ(DestroyIn(MakeNoisy(Brennic::Sound::ZombieDeath), GameplayStateType::Process), 1);
    EXPECT_EQ(DestroyIn(MakeNoisy(Brennic::Sound::OpeningBuild), GameplayStateType::Process), 1);
    // Sound::None in the playing state must start no voice, and the log check below makes sure it
    // raises no error either.
    EXPECT_EQ(DestroyIn(MakeNoisy(Brennic::Sound::None), GameplayStateType::Process), 0);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

// Goes through four states other than Process, naming the failing one in the message.
TEST_F(DestroySoundTests, AnObjectDestroyedOutsidePlayIsSilent) {
    for (GameplayStateType state : {GameplayStateType::Loading, GameplayStateType::Pause,
                                    GameplayStateType::SimulateTime, GameplayStateType::Tutorial}) {
        EXPECT_EQ(DestroyIn(MakeNoisy(Brennic::Sound::ZombieDeath), state), 0) << Engine::GetEnumName(state);
    }
    // Nothing was queued for later either.
    _app.RunFrames(60);
    // Compares the total and not a difference, as no voice should have started anywhere in this
    // test.
    EXPECT_EQ(Engine::AudioDevice::Get().GetPlayingVoiceCount(), 0);
}

}  // namespace
}  // namespace Gameplay
