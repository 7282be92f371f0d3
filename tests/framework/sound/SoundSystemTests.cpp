/*
 * Drives a real SoundSystem over the engine's mixer and sources and judges it by what can be
 * observed: voices playing, source state, mixer decibels, stored preferences and log lines. The
 * fixture writes the content and builds the sources, but each test calls Initialize itself, so it
 * can first change preferences or remove the settings file. Time moves only when a test runs
 * frames, which lets queue turns and fades be checked against exact numbers. The tests cover the
 * effect queue, then the two switches, then music and its fades.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "framework/enums/NameHash.h"
#include "framework/sound/SoundSystem.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

// A track that only the test's settings know: a designer's name beyond the game's one tune.
constexpr Music Calm = static_cast<Music>(NameHash("Calm"));

// A sound system on the null audio output, with the game's mixer names, three sources, stored preferences and
// settings whose effects ring for long enough that every play is still sounding when the test counts voices.
class SoundSystemTests : public ::testing::Test {
protected:
    // Runs before the first fixture is built, and so before any application member exists. The
    // last argument, 0, keeps a driver that the environment already names.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }

    SoundSystemTests() : application(content.GetPath()) {
        content.Write("sounds/Ring.json", R"({"layers": [{"frequency": 440, "duration": 20}]})");
        content.Write("sounds/TuneA.json", R"({"loop": true, "layers": [{"frequency": 220, "duration": 8}]})");
        content.Write("sounds/TuneB.json", R"({"loop": true, "layers": [{"frequency": 330, "duration": 8}]})");
        content.Write("Settings/SoundSettings.json", R"({
            "sounds": [{"name": "UiButton", "clips": ["sounds/Ring"]},
                       {"name": "SoftCurrency", "clips": ["sounds/Ring"], "volume": 0.5},
                       {"name": "UnitMerge", "clips": []}],
            "music": [{"name": "Main", "musicClip": "sounds/TuneA"}, {"name": "Calm", "musicClip": "sounds/TuneB"}]})");
        // Preferences get a scratch folder of their own, so each test begins as a first run.
        application.Get().OpenStorage(data.GetPath());
        Engine::AudioMixer& mixer = GetMixer();
        mixer.AddGroup("Effects");
        mixer.AddGroup("Music");
        mixer.ExposeParameter("VolumeFX", "Effects");
        mixer.ExposeParameter("VolumeMusic", "Music");
        Engine::Scene& scene = application.Get().GetScenes().CreateScene("Game");
        fx = &AddSource(scene, "Effects", "Effects");
        combo = &AddSource(scene, "Combo", "Effects");
        music = &AddSource(scene, "Music", "Music");
        // The order counts: all three pointers have the same type, so swapping two would still
        // compile.
        sound = std::make_shared<SoundSystem>(AudioSources{fx, combo, music});
    }

    // The output is the name of a mixer group. The effect and combo sources share one, so a single
    // parameter turns both up or down.
    static Engine::AudioSource& AddSource(Engine::Scene& scene, const char* name, const char* output) {
        auto& source = scene.CreateObject(name).AddComponent<Engine::AudioSource>();
        source.SetOutput(output);
        return source;
    }

    [[nodiscard]] static Engine::AudioMixer& GetMixer() { return Engine::AudioDevice::Get().GetMixer(); }
    [[nodiscard]] static float GetDecibels(const char* parameter) {
        // A value that no test expects, so that a parameter that was not found cannot pass for a
        // real level.
        float decibels = 1000;
        EXPECT_TRUE(GetMixer().GetFloat(parameter, decibels));
        return decibels;
    }
    // Counts the voices of the whole device, music included, not those of one source.
    [[nodiscard]] static int CountPlaying() { return Engine::AudioDevice::Get().GetPlayingVoiceCount(); }
    [[nodiscard]] Engine::Preferences& GetPreferences() { return application.Get().GetPreferences(); }
    [[nodiscard]] double Now() { return application.Get().GetTime().GetUnscaledTime(); }

    // Runs frames for `seconds` and gives the unscaled times at which effects began.
    std::vector<double> RecordPlays(double seconds, double step) {
        std::vector<double> starts;
        // Voices that already sound are left out; only a rise above this number counts as a start.
        int playing = CountPlaying();
        for (double end = Now() + seconds; Now() < end;) {
            application.RunFrames(1, step);
            // Two effects that begin in one frame give two entries with the same time. The number
            // kept here never falls, so an effect ending during the recording would hide the next
            // start; the 20 second ring prevents that.
            for (int now = CountPlaying(); playing < now; ++playing) starts.push_back(Now());
        }
        return starts;
    }

    [[nodiscard]] static std::string ClipOf(const Engine::AudioSource& source) {
        return source.GetClip() ? source.GetClip()->GetName() : "";
    }

    ::Testing::ScratchFolder content;
    ::Testing::ScratchFolder data;
    ::Testing::TestApplication application;
    // The scene's objects own these components; the fixture only points at them.
    Engine::AudioSource* fx = nullptr;
    Engine::AudioSource* combo = nullptr;
    Engine::AudioSource* music = nullptr;
    // Declared last and so destroyed first, while the application and its sources still exist.
    std::shared_ptr<SoundSystem> sound;
};

// --- The effect queue ------------------------------------------------------------------------------------------

TEST_F(SoundSystemTests, RequestsOfOneFrameAfterAQuietPeriodPlayAboutATenthOfASecondApart) {
    sound->Initialize();
    // The quiet time earns no credit: the first request below still waits its tenth of a second.
    application.RunFrames(30);
    double asked = Now();
    for (int i = 0; i < 3; ++i) sound->PlaySound(Sound::UiButton);
    std::vector<double> starts = RecordPlays(1, Testing::TestApplication::FrameStep);
    ASSERT_EQ(starts.size(), 3u) << "none of three is late enough to be dropped";
    double previous = asked;
    for (double start : starts) {
        // Each gap is measured from the start before it. A turn can only be taken on a frame, so
        // it may come up to one frame late but not early; the 1e-6 absorbs rounding in the summed
        // frame times.
        EXPECT_GE(start - previous, 0.1 - 1e-6);
        EXPECT_LE(start - previous, 0.1 + Testing::TestApplication::FrameStep + 1e-6);
        previous = start;
    }
}

TEST_F(SoundSystemTests, ABurstDropsThoseWhoseTurnComesTooLateAndTheQueueThenStartsAfresh) {
    sound->Initialize();
    // At 0.03 s a frame a turn comes every 4 frames: 0.12, 0.24, 0.36 and 0.48 s after the burst play; from
    // 0.60 s on every turn is past the 0.5 s limit and is dropped, still using its 0.12 s.
    constexpr double Step = 0.03;
    double asked = Now();
    for (int i = 0; i < 10; ++i) sound->PlaySound(Sound::UiButton);
    // Ten turns of 0.12 s take 1.2 s, so 1.5 s empties the queue, dropped requests included,
    // before the second part begins.
    std::vector<double> starts = RecordPlays(1.5, Step);
    ASSERT_EQ(starts.size(), 4u);
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - asked, 0.12 * static_cast<double>(i + 1), 1e-6);
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0) << "dropping is silent";

    asked = Now();
    sound->PlaySound(Sound::UiButton);
    starts = RecordPlays(0.5, Step);
    ASSERT_EQ(starts.size(), 1u);
    // Had the burst left a delay behind, this single request would start later than 0.12 s or be
    // dropped.
    EXPECT_NEAR(starts[0] - asked, 0.12, 1e-6);
}

TEST_F(SoundSystemTests, ASoundWithoutARowOrClipsIsSkippedAndTheQueueGoesOn) {
    sound->Initialize();
    sound->PlaySound(Sound::ZombieIdle);  // no row
    sound->PlaySound(Sound::UnitMerge);   // a row without clips
    sound->PlaySound(Sound::SoftCurrency);
    std::vector<double> starts = RecordPlays(1, Testing::TestApplication::FrameStep);
    // Neither of the first two requests starts a voice, and neither blocks the third.
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_TRUE(application.GetLog().Contains("[SoundSettings] - Не найден звук типа ZombieIdle!"));
    // The single error belongs to the missing row; a row with an empty clip list is passed over
    // without one.
    EXPECT_EQ(application.GetLog().GetErrorCount(), 1);
}

TEST_F(SoundSystemTests, UnqueuedAndComboEffectsPlayAtOnceAndComboOnesArePitchedBySemitones) {
    sound->Initialize();
    sound->PlaySoundUnscaled(Sound::UiButton);
    EXPECT_EQ(CountPlaying(), 1) << "no frame is needed";

    // Twelve semitones double the pitch: 2 to the power of 12/12 is 2.
    sound->PlayComboSequenceSound(Sound::UiButton, 12);
    EXPECT_EQ(CountPlaying(), 2);
    EXPECT_NEAR(combo->GetPitch(), 2.0f, 1e-3f) << "an octave";
    sound->PlayComboSequenceSound(Sound::UiButton, -7);
    // About 0.667. The pitch is worked out from 1 each time; building on the octave before it
    // would give about 1.33.
    EXPECT_NEAR(combo->GetPitch(), std::pow(2.0f, -7 / 12.0f), 1e-3f);
    // Combo effects have a source of their own, so their pitch does not leak into ordinary
    // effects.
    EXPECT_EQ(fx->GetPitch(), 1.0f);
}

TEST_F(SoundSystemTests, WithoutItsSettingsTheGameWarnsOnceAndPlaysOnSilently) {
    // The fixture has already written the file, so it must go before Initialize and the first
    // request.
    std::filesystem::remove(content.GetPath() / "Settings/SoundSettings.json");
    sound->Initialize();
    for (int i = 0; i < 3; ++i) sound->PlaySound(Sound::UiButton);
    sound->PlaySoundUnscaled(Sound::UiButton);
    sound->PlayMusic(Music::Main);
    EXPECT_TRUE(RecordPlays(1, Testing::TestApplication::FrameStep).empty());
    EXPECT_FALSE(music->IsPlaying());
    int warnings = 0;
    // Each line that names the file adds 1. Five requests were made above, so one warning in total
    // shows that it is not repeated for each.
    for (const std::string& line : application.GetLog().GetLines())
        warnings += line.find("SoundSettings.json") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

// --- Switches --------------------------------------------------------------------------------------------------

TEST_F(SoundSystemTests, AFirstRunHasSoundAndMusicOnAtFullAndMinusTwelveDecibels) {
    sound->Initialize();
    EXPECT_TRUE(sound->GetSoundOn());
    EXPECT_TRUE(sound->GetMusicOn());
    EXPECT_FLOAT_EQ(GetDecibels("VolumeFX"), 0);
    EXPECT_NEAR(GetDecibels("VolumeMusic"), -12, 1e-4f);
    // The fallback of -1 tells a stored value from a missing one: Initialize has to write the
    // defaults, not just assume them.
    EXPECT_EQ(GetPreferences().GetInt("SoundOn", -1), 1);
    EXPECT_EQ(GetPreferences().GetInt("MusicOn", -1), 1);
}

TEST_F(SoundSystemTests, TheSwitchesStartFromThePreferencesAndAreStoredAsTheyChange) {
    // Set before Initialize, which is where the switches take their starting values.
    GetPreferences().SetInt("SoundOn", 0);
    GetPreferences().SetInt("MusicOn", 0);
    sound->Initialize();
    EXPECT_FALSE(sound->GetSoundOn());
    EXPECT_FALSE(sound->GetMusicOn());
    EXPECT_FLOAT_EQ(GetDecibels("VolumeFX"), -80);
    EXPECT_FLOAT_EQ(GetDecibels("VolumeMusic"), -80);

    sound->SetSoundOn(true);
    EXPECT_FLOAT_EQ(GetDecibels("VolumeFX"), 0);
    EXPECT_EQ(GetPreferences().GetInt("SoundOn", -1), 1);
    sound->SetMusicOn(true);
    // Music comes back to its own level of -12 decibels, not to the 0 that effects use.
    EXPECT_NEAR(GetDecibels("VolumeMusic"), -12, 1e-4f);
    EXPECT_EQ(GetPreferences().GetInt("MusicOn", -1), 1);
}

TEST_F(SoundSystemTests, MusicIsRewoundOnlyWhenItsSwitchChangesButIsWrittenEveryTime) {
    sound->Initialize();
    sound->SetMusicOn(false);
    // The position, the mixer level and the stored key are all disturbed here, so that each one
    // shows whether the repeated call below touches it.
    music->SetTime(2.5f);
    GetMixer().SetFloat("VolumeMusic", -30);
    GetPreferences().DeleteKey("MusicOn");

    sound->SetMusicOn(false);
    EXPECT_FLOAT_EQ(music->GetTime(), 2.5f) << "no rewind for the same value";
    EXPECT_FLOAT_EQ(GetDecibels("VolumeMusic"), -80);
    EXPECT_EQ(GetPreferences().GetInt("MusicOn", -1), 0);

    // Now the value does change from off to on, and the position of 2.5 goes back to 0.
    sound->SetMusicOn(true);
    EXPECT_FLOAT_EQ(music->GetTime(), 0);
}

TEST_F(SoundSystemTests, WithSoundOffNothingIsQueuedButWhatWaitedAlreadyTakesItsTurn) {
    sound->Initialize();
    // Asked for while sound is on, so it is in the queue before the switch goes off.
    sound->PlaySound(Sound::UiButton);
    sound->SetSoundOn(false);
    sound->PlaySound(Sound::UiButton);
    sound->PlaySoundUnscaled(Sound::UiButton);
    sound->PlayComboSequenceSound(Sound::UiButton, 3);
    EXPECT_EQ(CountPlaying(), 0);
    // The combo request is refused before its pitch is set; three semitones would have left about
    // 1.19 here.
    EXPECT_EQ(combo->GetPitch(), 1.0f);
    // One start, not two: the request made after the switch went off was not queued.
    EXPECT_EQ(RecordPlays(1, Testing::TestApplication::FrameStep).size(), 1u) << "heard through a silenced mixer";
}

// --- Music -----------------------------------------------------------------------------------------------------

TEST_F(SoundSystemTests, ATrackStartsLoopingAndAskingForItAgainChangesNothing) {
    sound->Initialize();
    sound->PlayMusic(Music::Main);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(ClipOf(*music), "TuneA");
    EXPECT_TRUE(music->IsLooping());
    // Time for a wrongly begun fade to show: a third of the way through its 1.5 s the volume would
    // be well below 1.
    application.RunSeconds(0.5);

    sound->PlayMusic(Music::Main);
    application.RunSeconds(0.5);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->GetVolume(), 1.0f) << "no fade began";
    EXPECT_EQ(sound->GetPlayingMusic(), Music::Main);
}

TEST_F(SoundSystemTests, ANewTrackFadesTheOldOneOutInRealTimeAndThenPlays) {
    sound->Initialize();
    // A starting volume other than 1 shows that the fade scales from the source's own volume and
    // returns to it.
    music->SetVolume(0.8f);
    sound->PlayMusic(Music::Main);
    application.Get().GetTime().SetTimeScale(0);  // a full-screen ad does not hold the fade
    sound->PlayMusic(Calm, false);
    // The new track is reported from the moment it is asked for, although the old clip is still
    // the one heard.
    EXPECT_EQ(sound->GetPlayingMusic(), Calm);

    // Half of the default fade of 1.5 s. The volume falls from 0.8 to 0.16, a drop of 0.64, so it
    // should now be near 0.48.
    application.RunSeconds(0.75);
    EXPECT_EQ(ClipOf(*music), "TuneA");
    // Halfway from 0.8 down to a fifth of it.
    EXPECT_NEAR(music->GetVolume(), 0.8f - 0.5f * 0.64f, 0.05f);
    // 1.6 s in all, just past the end of the fade, when the clip has been swapped.
    application.RunSeconds(0.85);
    EXPECT_EQ(ClipOf(*music), "TuneB");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(music->IsLooping());
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.8f) << "the volume comes back for the next track";
}

TEST_F(SoundSystemTests, ARequestDuringAFadeWaitsForItAndTheNewestRequestWins) {
    sound->Initialize();
    sound->PlayMusic(Music::Main);
    sound->PlayMusic(Calm);
    application.RunSeconds(0.5);
    // One second of the fade is left. This asks for the very track that is fading out, and it
    // still replaces the waiting one.
    sound->PlayMusic(Music::Main);
    application.RunSeconds(1.2);
    EXPECT_EQ(ClipOf(*music), "TuneA");
    EXPECT_TRUE(music->IsPlaying());
    // Longer than a whole fade, so a second one left running would have stopped the track by now.
    application.RunSeconds(2);
    EXPECT_TRUE(music->IsPlaying()) << "the earlier fade does not stop the newer track";
    EXPECT_EQ(ClipOf(*music), "TuneA");
    EXPECT_FLOAT_EQ(music->GetVolume(), 1);
}

TEST_F(SoundSystemTests, AFadeOutStopsTheTrackAndASecondOneMeanwhileEndsAtOnce) {
    sound->Initialize();
    sound->PlayMusic(Music::Main);
    Engine::Task<> fade = sound->FadeOutMusic();
    // The first fade keeps going; the second call neither joins it nor starts it over.
    Engine::Task<> again = sound->FadeOutMusic();
    EXPECT_TRUE(again.IsDone());
    EXPECT_FALSE(fade.IsDone());
    application.RunSeconds(1.6);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_FALSE(music->IsPlaying());
    // The volume is put back once the track has stopped, so the next one does not start at a fifth
    // of it.
    EXPECT_FLOAT_EQ(music->GetVolume(), 1);
}

TEST_F(SoundSystemTests, TwoTracksPlayOnTheMusicObjectAndOneOfThemCanBeFadedAlone) {
    sound->Initialize();
    music->SetVolume(0.7f);
    sound->PlayMusic(Music::Main, Calm);
    std::vector<Engine::AudioSource*> sources;
    music->GetObject().GetComponents(sources);
    // The fixture put one source on this object, so PlayMusic added the other. The check has to
    // stop the test here, because the next line indexes the list.
    ASSERT_EQ(sources.size(), 2u);
    Engine::AudioSource& second = *sources[1];
    EXPECT_EQ(ClipOf(*music), "TuneA");
    EXPECT_EQ(ClipOf(second), "TuneB");
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(second.GetOutput(), "Music") << "the music switch silences it too";
    EXPECT_FLOAT_EQ(second.GetVolume(), 0.7f);

    // The track picks the source to fade, so the first one plays on untouched.
    Engine::Task<> fade = sound->FadeOutMusic(Calm);
    application.RunSeconds(1.6);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(second.GetVolume(), 0.7f);
}

TEST_F(SoundSystemTests, ATrackWithoutARowLeavesTheMusicStopped) {
    sound->Initialize();
    sound->PlayMusic(Music::Main);
    // A value with no row in the settings. The old track still fades out, and then there is
    // nothing to put in its place.
    sound->PlayMusic(static_cast<Music>(7));
    application.RunSeconds(1.6);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(application.GetLog().Contains("[SoundSettings] - Не найдена музыка типа 7!"));
}

}  // namespace
}  // namespace Brennic
