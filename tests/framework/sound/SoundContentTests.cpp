#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "SoundFingerprint.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/content/ContentFile.h"
#include "framework/sound/AudioExtensions.h"
#include "framework/sound/SoundSettings.h"
#include "framework/sound/SoundSystem.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

constexpr double Rate = Engine::AudioClip::SampleRate;

// The game's content folder: beside the test program (the build links it there), above it, or beside this file.
std::filesystem::path FindGameContent() {
    for (std::filesystem::path folder = std::filesystem::current_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "content/Settings/SoundSettings.json")) return folder / "content";
        if (folder == folder.parent_path()) break;
    }
    return std::filesystem::path(__FILE__).parent_path() / "../../../content";
}

std::vector<float> Render(const Engine::AssetRef<Engine::AudioClip>& clip) {
    std::vector<float> samples;
    for (int16_t sample : clip.LoadNow()->GetSamples()) samples.push_back(static_cast<float>(sample) / 32767.0f);
    return samples;
}

// The game's sounds as the player meets them: every effect and the tune has its row, and they sound as the game
// means them to: short, distinct effects that stay under one calm, looping tune.
class SoundContentTests : public ::testing::Test {
protected:
    SoundContentTests() : application(FindGameContent()) {}

    ::Testing::TestApplication application;
};

TEST_F(SoundContentTests, EverySoundAndTrackHasOneWellNamedRowWithClips) {
    const SoundSettings* settings = SoundSettings::GetInstance();
    ASSERT_NE(settings, nullptr);
    for (const auto& [sound, name] : GetMembers<Sound>()) {
        if (sound == Sound::None) continue;
        SCOPED_TRACE(name);
        const SoundElement* row = settings->GetSoundElement(sound);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->clips.empty());
        EXPECT_GT(row->volume, 0.0f);
        EXPECT_LE(row->volume, 1.0f);
    }
    const MusicElement* tune = settings->GetMusicElement(Music::Main);
    ASSERT_NE(tune, nullptr);
    EXPECT_FALSE(tune->musicClip.IsEmpty());
    SoundSettings edited = *settings;
    edited.ValueChanged();
    EXPECT_TRUE(edited.ValidateAll());
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

TEST_F(SoundContentTests, EffectsAreShortDistinctAndSitUnderTheTune) {
    const SoundSettings* settings = SoundSettings::GetInstance();
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->music.empty());
    const Engine::AssetRef<Engine::AudioClip>& tuneClip = settings->music.front().musicClip;
    std::vector<float> tune = Render(tuneClip);
    // The tune plays through the music group at the level the music switch gives it.
    Engine::AudioMixer mixer;
    int musicGroup = mixer.AddGroup("Music");
    mixer.ExposeParameter(SoundSystem::MusicVolumeParameter, "Music");
    AudioExtensions::SetVolume(mixer, SoundSystem::MusicVolumeParameter, SoundSystem::MusicOnVolume);
    double heardTune = SoundAnalysis::TakeFingerprint(tune, Rate).loudness * mixer.GetGroupGain(musicGroup);

    struct Clip {
        std::string row;
        std::string path;
        SoundAnalysis::SoundFingerprint print;
    };
    std::vector<Clip> clips;
    for (const SoundElement& row : settings->sounds) {
        for (const auto& clip : row.clips) {
            SCOPED_TRACE(clip.GetPath());
            std::vector<float> samples = Render(clip);
            SoundAnalysis::SoundFingerprint print = SoundAnalysis::TakeFingerprint(samples, Rate);
            EXPECT_GE(print.seconds, 0.05);
            EXPECT_LE(print.seconds, 1.5) << "an effect is short";
            EXPECT_GE(print.peak, 0.2) << "loud enough in its own samples to keep their resolution";
            EXPECT_LE(print.peak, 0.95);
            EXPECT_LE(print.loudness * row.volume, heardTune)
                << fmt::format("the effect as heard ({:.4f}) is louder than the tune ({:.4f})",
                               print.loudness * row.volume, heardTune);
            clips.push_back({row.name, clip.GetPath(), print});
        }
    }
    ASSERT_GE(clips.size(), GetMembers<Sound>().size() - 1);

    // Clips of one row may be alike, as variants are; clips of two rows must not be (0.4 is how far two renders
    // of one recipe lie apart when only their pitch moves a semitone or two).
    for (size_t a = 0; a < clips.size(); ++a) {
        for (size_t b = a + 1; b < clips.size(); ++b) {
            double distance = clips[a].print.DistanceTo(clips[b].print);
            SCOPED_TRACE(fmt::format("{} and {}: {:.3f}", clips[a].path, clips[b].path, distance));
            EXPECT_GT(distance, clips[a].row == clips[b].row ? 0.2 : 0.5);
        }
    }
}

TEST_F(SoundContentTests, TheTuneIsACalmLoopOfHalfAMinuteOrSo) {
    const SoundSettings* settings = SoundSettings::GetInstance();
    ASSERT_NE(settings, nullptr);
    const MusicElement* tune = settings->GetMusicElement(Music::Main);
    ASSERT_NE(tune, nullptr);
    std::string file = Engine::ContentFile::GetRelativePath(tune->musicClip.GetPath(), ".json");
    Engine::SoundRecipe recipe = Engine::SoundRecipe::Read(Engine::ContentFile::ReadJson(file), file);
    EXPECT_TRUE(recipe.IsLooping());
    double seconds = recipe.GetSampleCount() / Rate;
    EXPECT_GE(seconds, 20);
    EXPECT_LE(seconds, 40);
    SoundAnalysis::SoundFingerprint print = SoundAnalysis::TakeFingerprint(recipe.GetSamples(), Rate);
    EXPECT_LE(print.peak, 0.95);
    // Calm and even: its level never drops out anywhere in the loop.
    for (double level : print.envelope) {
        EXPECT_GT(level, 0.15);
    }
}

}  // namespace
}  // namespace Brennic
