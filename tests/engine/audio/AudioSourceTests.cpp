/*
 * Plays generated tones through OpenAL and compares each source's own view of its state with what
 * the native source reports. A source needs a clip before Play gives it a voice, and voices come
 * from a limited pool that clips and one-shots share. Volume, mixer groups, application pause and
 * object lifetime all act on those voices. Playback runs on the wall clock while scene loading and
 * destruction need frames, so the tests either wait or run frames. The last test repeats the calls
 * with no device at all.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <AL/al.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioTestFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/SceneBuilder.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;

// The null device plays in real time: a clip ends when its length has passed on the wall clock.
void WaitFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Waits, at most a few seconds of a busy machine, for what the device does in its own time.
template <class F>
bool WaitUntil(F&& condition) {
    // At least 200 waits of 10 ms, so about two seconds, before giving up. The condition is tested
    // before each wait, so one that already holds costs no time.
    for (int i = 0; i < 200 && !condition(); ++i) WaitFor(0.01);
    return condition();
}

class AudioSourceTests : public AudioTest {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests below can rely on
    // native sources being there.
    void SetUp() override { ASSERT_FALSE(AudioDevice::Get().IsSilent()) << "these tests need an audio device"; }
};

TEST_F(AudioSourceTests, ASourcePlaysStopsAndLoops) {
    AudioSource& source = AddSource();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "a source without a clip plays nothing";
    // 0 stands for no native source, so a Play without a clip takes no voice.
    EXPECT_EQ(source.GetNativeSource(), 0u);

    source.SetClip(MakeTone(0.05));
    source.Play();
    ASSERT_NE(source.GetNativeSource(), 0u);
    EXPECT_EQ(GetState(source), AL_PLAYING);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_EQ(GetState(source), AL_STOPPED);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    EXPECT_TRUE(WaitUntil([&] { return GetState(source) == AL_STOPPED; })) << "a clip that does not loop ends";

    source.SetLooping(true);
    source.Play();
    // 0.25 seconds is five times the clip's length, so only a looping clip can still be playing.
    WaitFor(0.25);
    EXPECT_EQ(GetState(source), AL_PLAYING);
    EXPECT_TRUE(source.IsPlaying());
    // Changed while the clip is running, so the setting has to reach the voice that already plays.
    source.SetLooping(false);
    EXPECT_TRUE(WaitUntil([&] { return !source.IsPlaying(); })) << "looping switched off lets the clip end";
}

TEST_F(AudioSourceTests, PitchTimeAndPauseReachTheDevice) {
    AudioSource& source = AddSource();
    source.SetClip(MakeTone(2));
    source.SetPitch(2);
    // Set before Play: the position is kept by the source and used as the starting point.
    source.SetTime(1.5f);
    EXPECT_FLOAT_EQ(source.GetTime(), 1.5f);
    source.Play();
    EXPECT_FLOAT_EQ(GetNativeFloat(source, AL_PITCH), 2);
    EXPECT_GE(source.GetTime(), 1.5f);
    // At pitch 2 the position moves two seconds for each second of wall time, so the limit of 1.9
    // leaves 0.2 seconds for a slow machine.
    EXPECT_LT(source.GetTime(), 1.9f);

    // This time the source is playing, so the running voice itself has to jump back.
    source.SetTime(0.25f);
    source.Pause();
    EXPECT_EQ(GetState(source), AL_PAUSED);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.25f, 0.2f);
    source.UnPause();
    EXPECT_EQ(GetState(source), AL_PLAYING);

    source.Stop();
    // Stop puts the position back to 0, where Pause kept it near 0.25.
    EXPECT_EQ(source.GetTime(), 0.0f);
    source.Play();
    EXPECT_LT(source.GetTime(), 0.3f) << "a stopped source plays from the start";
}

TEST_F(AudioSourceTests, ASourceFollowsItsGroupsGainAtOnce) {
    // The mixer is reached through the device, and the groups are added before the sources name
    // them as outputs.
    AudioMixer& mixer = AudioDevice::Get().GetMixer();
    mixer.AddGroup("Music");
    mixer.AddGroup("Sound");
    mixer.ExposeParameter("VolumeMaster", "Master");
    mixer.ExposeParameter("VolumeMusic", "Music");
    AudioSource& music = AddSource("Music");
    music.SetOutput("Music");
    music.SetVolume(0.5f);
    music.SetClip(MakeTone(1));
    music.SetLooping(true);
    AudioSource& effects = AddSource("Effects");
    effects.SetOutput("Sound");
    effects.SetClip(MakeTone(1));

    music.Play();
    effects.Play();
    EXPECT_FLOAT_EQ(GetNativeFloat(music, AL_GAIN), 0.5f);
    EXPECT_FLOAT_EQ(GetNativeFloat(effects, AL_GAIN), 1);

    mixer.SetFloat("VolumeMusic", -6.0206f);
    // Volume 0.5 times group gain 0.5 gives 0.25. No frame is run in between, so the change has to
    // be passed on within SetFloat.
    EXPECT_NEAR(GetNativeFloat(music, AL_GAIN), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(GetNativeFloat(effects, AL_GAIN), 1);

    mixer.SetFloat("VolumeMaster", -80);
    EXPECT_EQ(GetNativeFloat(music, AL_GAIN), 0.0f);
    EXPECT_EQ(GetNativeFloat(effects, AL_GAIN), 0.0f);
    EXPECT_EQ(GetState(music), AL_PLAYING) << "a silenced track keeps running";

    mixer.SetFloat("VolumeMaster", 0);
    // With Master back at 0 dB, Music still has its gain of 0.5, so the result is 0.8 * 0.5 = 0.4.
    music.SetVolume(0.8f);
    EXPECT_NEAR(GetNativeFloat(music, AL_GAIN), 0.4f, 1e-4f);
    // The 3 is cut to 1, and 1 * 0.5 leaves 0.5.
    music.SetVolume(3);
    EXPECT_NEAR(GetNativeFloat(music, AL_GAIN), 0.5f, 1e-4f) << "a source's volume is at most 1";
}

TEST_F(AudioSourceTests, AnUnknownGroupIsOneErrorAndPlaysThroughMaster) {
    AudioSource& source = AddSource();
    source.SetOutput("Choir");
    source.SetClip(MakeTone(0.5));
    source.Play();
    // The second Play must not log the missing group again; the count below stays at 1.
    source.Play();
    EXPECT_EQ(GetState(source), AL_PLAYING);
    ASSERT_EQ(application.GetLog().GetErrorCount(), 1);
    EXPECT_THAT(application.GetLog().GetErrors()[0], HasSubstr("\"Choir\""));
}

TEST_F(AudioSourceTests, OneShotsPlayOverTheClipAndTheOldestGivesWayWhenTheVoicesRunOut) {
    AudioDevice& device = AudioDevice::Get();
    AudioSource& source = AddSource();
    source.SetClip(MakeTone(1));
    source.Play();
    auto shot = MakeTone(1, "Shot");
    source.PlayOneShot(shot, 0.5f);
    source.PlayOneShot(shot);
    // One voice for the clip and one for each of the two one-shots.
    EXPECT_EQ(device.GetPlayingVoiceCount(), 3);
    EXPECT_TRUE(source.IsPlaying());

    // Asks for eight more one-shots than there are voices in total, with three already in use. The
    // count stops at the limit because each further one takes the voice of an earlier one-shot.
    for (int i = 0; i < AudioDevice::MaxVoices + 8; ++i) source.PlayOneShot(shot);
    EXPECT_EQ(device.GetPlayingVoiceCount(), AudioDevice::MaxVoices);
    EXPECT_EQ(GetState(source), AL_PLAYING) << "the source's own voice is never taken";
    // A one-shot that can replace another is not a shortage, so no warning is logged.
    EXPECT_FALSE(application.GetLog().Contains("busy"));

    // Stop ends the source's one-shots along with its clip.
    source.Stop();
    EXPECT_EQ(device.GetPlayingVoiceCount(), 0);

    auto blip = MakeTone(0.05, "Blip");
    source.PlayOneShot(blip);
    EXPECT_EQ(device.GetPlayingVoiceCount(), 1);
    EXPECT_TRUE(WaitUntil([&] { return device.GetPlayingVoiceCount() == 0; })) << "a one-shot ends by itself";
    source.PlayOneShot(shot);
    // While it plays, the clip is also held by its voice. A count of 1 means only the local
    // pointer is left, which is checked after another one-shot has started.
    EXPECT_EQ(blip.use_count(), 1) << "a finished one-shot's voice was taken back, and lets go of its clip";
}

TEST_F(AudioSourceTests, WhenEveryVoiceIsASourcesOwnTheNextSoundIsDroppedWithOneWarning) {
    auto tone = MakeTone(1);
    for (int i = 0; i < AudioDevice::MaxVoices; ++i) {
        AudioSource& source = AddSource();
        source.SetClip(tone);
        // Each source's own clip takes a voice, and unlike a one-shot's voice it cannot be taken
        // over.
        source.Play();
    }
    EXPECT_EQ(AudioDevice::Get().GetPlayingVoiceCount(), AudioDevice::MaxVoices);
    AudioSource& late = AddSource("Late");
    late.SetClip(tone);
    late.Play();
    // Play and PlayOneShot are both refused here, yet the log may hold just one warning.
    late.PlayOneShot(tone);
    EXPECT_FALSE(late.IsPlaying());
    EXPECT_EQ(AudioDevice::Get().GetPlayingVoiceCount(), AudioDevice::MaxVoices);
    int warnings = 0;
    // Each comparison adds 0 or 1, so this counts the lines that contain the word.
    for (const std::string& line : application.GetLog().GetLines()) warnings += line.find("busy") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AudioSourceTests, TheApplicationsPauseHoldsWhatPlaysAndLetsOnlyThatGoOn) {
    AudioSource& playing = AddSource("Playing");
    playing.SetClip(MakeTone(1));
    playing.Play();
    playing.PlayOneShot(MakeTone(1, "Shot"));
    AudioSource& paused = AddSource("Paused");
    paused.SetClip(MakeTone(1));
    paused.Play();
    // Paused by the game before the application pauses, so the two kinds of pause must be told
    // apart on resuming.
    paused.Pause();

    application.Get().SetPaused(true);
    EXPECT_EQ(GetState(playing), AL_PAUSED);
    EXPECT_EQ(AudioDevice::Get().GetPlayingVoiceCount(), 0);

    application.Get().SetPaused(false);
    EXPECT_EQ(GetState(playing), AL_PLAYING);
    EXPECT_EQ(GetState(paused), AL_PAUSED) << "what the game paused stays paused";
    // The clip and the one-shot of the first source; a paused voice is not counted as playing.
    EXPECT_EQ(AudioDevice::Get().GetPlayingVoiceCount(), 2);
}

TEST_F(AudioSourceTests, DeactivationStopsAndActivationPlaysWhenAsked) {
    AudioSource& source = AddSource();
    source.SetClip(MakeTone(1));
    // Without this setting the reactivation below would have no reason to start the clip, since
    // Play is not called again.
    source.SetPlayOnActivation(true);
    source.Play();
    SceneObject& object = source.GetObject();
    object.SetActive(false);
    EXPECT_EQ(GetState(source), AL_STOPPED);
    object.SetActive(true);
    EXPECT_EQ(GetState(source), AL_PLAYING);

    source.PlayOneShot(MakeTone(1, "Shot"));
    object.Destroy();
    // The voices are counted after a frame has run, which gives the destruction time to take
    // effect.
    application.RunFrames(1);
    EXPECT_EQ(AudioDevice::Get().GetPlayingVoiceCount(), 0) << "a destroyed source gives its voices back";
}

TEST_F(AudioSourceTests, ASceneNamesItsSourcesClipGroupAndSettings) {
    AudioDevice::Get().GetMixer().AddGroup("Music");
    Write("sounds/Tune.json", R"({"tempo": 90, "loop": true, "layers": [{"melody": "C4 E4 G4 E4", "gain": 0.3}]})");
    Write("scenes/Main.json", R"({"objects": [{"name": "Music", "components": [{"type": "AudioSource",
        "clip": "sounds/Tune", "volume": 0.6, "pitch": 1.5, "loop": true, "output": "Music",
        "playOnActivation": true}]}]})");
    // The builder has to be in place before the load starts, as it makes the objects out of the
    // scene's JSON.
    application.Get().GetScenes().SetSceneBuilder(&BuildScene);
    auto load = application.Get().GetScenes().LoadSceneAsync("Main", LoadSceneMode::Single);
    // The load moves on as frames run; the limit of five keeps one that never finishes from
    // hanging the test.
    for (int frame = 0; frame < 5 && !load->IsDone(); ++frame) application.RunFrames(1);
    ASSERT_TRUE(load->IsDone());
    ASSERT_EQ(load->GetError(), "");

    AudioSource* source =
        application.Get().GetScenes().FindScene("Main")->FindObject("Music")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->GetClip(), nullptr);
    EXPECT_EQ(source->GetClip()->GetName(), "Tune");
    // Four notes of one beat each at 90 beats a minute last 4 * 60 / 90, or about 2.67 seconds.
    // Multiplying first keeps the integer division from losing more than the last fraction.
    EXPECT_EQ(source->GetClip()->GetSampleCount(), 4 * 60 * AudioClip::SampleRate / 90);
    EXPECT_EQ(source->GetOutput(), "Music");
    // Nothing here calls Play, so the start comes from playOnActivation.
    EXPECT_TRUE(source->IsPlaying());
    // The Music group is at its default gain of 1, so the volume of 0.6 arrives unchanged.
    EXPECT_FLOAT_EQ(GetNativeFloat(*source, AL_GAIN), 0.6f);
    EXPECT_FLOAT_EQ(GetNativeFloat(*source, AL_PITCH), 1.5f);
    ALint looping = AL_FALSE;
    alGetSourcei(source->GetNativeSource(), AL_LOOPING, &looping);
    EXPECT_EQ(looping, AL_TRUE);
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

// Has no SetUp of its own that demands a working device, so the test can open one that fails.
class SilentAudioTests : public AudioTest {};

TEST_F(SilentAudioTests, WithoutADeviceTheGameWarnsOnceAndPlaysOnSilently) {
    AudioDevice& device = AudioDevice::Open("No Such Device");
    EXPECT_TRUE(device.IsSilent());
    EXPECT_EQ(&AudioDevice::Get(), &device);
    // The silent device still counts as open, so a second Open is refused.
    EXPECT_THROW(AudioDevice::Open(""), InvalidOperationError);

    AudioMixer& mixer = device.GetMixer();
    mixer.AddGroup("Music");
    mixer.ExposeParameter("VolumeMusic", "Music");
    // The mixer keeps its parameters without a device, so volume settings can still be stored and
    // read.
    EXPECT_TRUE(mixer.SetFloat("VolumeMusic", -12));
    float decibels = 0;
    EXPECT_TRUE(mixer.GetFloat("VolumeMusic", decibels));
    EXPECT_FLOAT_EQ(decibels, -12);

    AudioSource& source = AddSource();
    source.SetClip(MakeTone(1));
    source.SetOutput("Music");
    source.SetVolume(0.5f);
    source.SetPitch(1.2f);
    source.SetLooping(true);
    source.SetTime(0.5f);
    // From here on each playback call has to return without a native source or an error, including
    // the application's pause.
    source.Play();
    source.PlayOneShot(MakeTone(0.1, "Shot"));
    source.Pause();
    source.UnPause();
    application.Get().SetPaused(true);
    application.Get().SetPaused(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.GetNativeSource(), 0u);
    EXPECT_EQ(device.GetPlayingVoiceCount(), 0);
    // The position is kept by the source itself, so it can be set and read back with no voice.
    source.SetTime(0.25f);
    EXPECT_FLOAT_EQ(source.GetTime(), 0.25f);
    source.Stop();
    source.GetObject().Destroy();
    application.RunFrames(2);

    int warnings = 0;
    for (const std::string& line : application.GetLog().GetLines())
        warnings += line.find("No sound") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // The warning about the missing sound is the only line logged, so none of the calls above
    // added another.
    EXPECT_EQ(application.GetLog().GetLines().size(), 1u);
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Engine
