/*
 * Writes linear volumes through AudioExtensions, reads them back both as the mixer's decibels and
 * as a linear value, and then tries a parameter that the mixer does not expose.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "framework/sound/AudioExtensions.h"

namespace Brennic {
namespace {

TEST(AudioExtensionsTests, ALinearVolumeIsSpreadEvenlyOverEightyDecibels) {
    struct Case {
        float volume;
        float decibels;
    };
    // Within 0 to 1 the result is 80 * volume - 80, so 0.85 gives 68 - 80 = -12. Values outside
    // are clamped first.
    const Case cases[] = {{1, 0}, {1.5f, 0}, {0.85f, -12}, {0.5f, -40}, {0, -80}, {-1, -80}};
    Engine::AudioMixer mixer;
    mixer.AddGroup("Music");
    mixer.ExposeParameter("VolumeMusic", "Music");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.volume);
        AudioExtensions::SetVolume(mixer, "VolumeMusic", test.volume);
        // Starts far outside the range, so a value left unwritten cannot pass.
        float decibels = 1000;
        ASSERT_TRUE(mixer.GetFloat("VolumeMusic", decibels));
        EXPECT_NEAR(decibels, test.decibels, 1e-4f);
        EXPECT_NEAR(AudioExtensions::GetVolume(mixer, "VolumeMusic"), std::clamp(test.volume, 0.0f, 1.0f), 1e-5f);
    }
    // Set by decibels past the top of the range, it still reads as full.
    mixer.SetFloat("VolumeMusic", 10);
    EXPECT_FLOAT_EQ(AudioExtensions::GetVolume(mixer, "VolumeMusic"), 1);
}

TEST(AudioExtensionsTests, AParameterTheMixerDoesNotExposeReadsAsSilenceAndIsNotWritten) {
    Engine::AudioMixer mixer;
    AudioExtensions::SetVolume(mixer, "VolumeFX", 1);
    EXPECT_EQ(AudioExtensions::GetVolume(mixer, "VolumeFX"), 0.0f);
    // The refused write must not land on the master group either.
    EXPECT_FLOAT_EQ(mixer.GetGroupGain(Engine::AudioMixer::MasterGroup), 1);
}

}  // namespace
}  // namespace Brennic
