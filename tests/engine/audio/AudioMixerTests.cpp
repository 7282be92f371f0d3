/*
 * Checks the mixer's arithmetic without playing a sound: conversion between decibels and linear
 * gain, the gain of nested groups, and the handling of out-of-range or unknown input. Groups are
 * added by name under a parent, parameters are then exposed on groups that exist, and setting a
 * parameter changes the gain of its group and of those below it. Master can be used without being
 * added.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace {

TEST(AudioMixerTests, DecibelsConvertToGainsAndBack) {
    struct Case {
        float decibels;
        float gain;
    };
    // The gain is 10^(dB/20): -20 gives 0.1 and 6.0206 gives about 2.
    const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-80, 0}, {-200, 0}, {6.0206f, 2}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.decibels);
        EXPECT_NEAR(AudioMixer::DecibelsToGain(test.decibels), test.gain, 1e-4f);
    }
    EXPECT_NEAR(AudioMixer::DecibelsToGain(-6), 0.5f, 0.01f);
    EXPECT_NEAR(AudioMixer::GainToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(AudioMixer::GainToDecibels(1), 0);
    // Zero and negative gains have no logarithm, so both map to the silence level.
    EXPECT_FLOAT_EQ(AudioMixer::GainToDecibels(0), AudioMixer::SilenceDecibels);
    EXPECT_FLOAT_EQ(AudioMixer::GainToDecibels(-1), AudioMixer::SilenceDecibels);
}

TEST(AudioMixerTests, AGroupIsHeardAtTheProductOfTheGainsAlongItsChain) {
    AudioMixer mixer;
    int music = mixer.AddGroup("Music");
    // Ambience has a gain of 0.5 of its own below Music.
    int ambience = mixer.AddGroup("Ambience", "Music", -6.0206f);
    int effects = mixer.AddGroup("Sound");
    mixer.ExposeParameter("VolumeMaster", "Master");
    mixer.ExposeParameter("VolumeMusic", "Music");
    int changes = 0;
    mixer.OnGainsChanged.Subscribe([&] { ++changes; });

    EXPECT_TRUE(mixer.SetFloat("VolumeMusic", -6.0206f));
    EXPECT_NEAR(mixer.GetGroupGain(music), 0.5f, 1e-4f);
    // 0.5 for Ambience times 0.5 for Music times 1 for Master gives 0.25.
    EXPECT_NEAR(mixer.GetGroupGain(ambience), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(mixer.GetGroupGain(effects), 1);

    EXPECT_TRUE(mixer.SetFloat("VolumeMaster", -80));
    // Compared exactly, because -80 dB has to be 0 and not the 0.0001 that the formula gives.
    EXPECT_EQ(mixer.GetGroupGain(ambience), 0.0f);
    EXPECT_EQ(mixer.GetGroupGain(effects), 0.0f);
    // One notification for each of the two SetFloat calls; adding a group or reading a gain sends
    // none here after subscribing.
    EXPECT_EQ(changes, 2);

    float decibels = 0;
    EXPECT_TRUE(mixer.GetFloat("VolumeMusic", decibels));
    // Silencing Master leaves the value stored for Music as it was.
    EXPECT_NEAR(decibels, -6.0206f, 1e-4f);
}

TEST(AudioMixerTests, ParametersAreClampedAndUnknownNamesChangeNothing) {
    AudioMixer mixer;
    mixer.AddGroup("Music");
    mixer.ExposeParameter("VolumeMusic", "Music");
    float decibels = 1;

    EXPECT_TRUE(mixer.SetFloat("VolumeMusic", 40));
    EXPECT_TRUE(mixer.GetFloat("VolumeMusic", decibels));
    EXPECT_FLOAT_EQ(decibels, AudioMixer::MaxDecibels);
    EXPECT_TRUE(mixer.SetFloat("VolumeMusic", -300));
    EXPECT_TRUE(mixer.GetFloat("VolumeMusic", decibels));
    EXPECT_FLOAT_EQ(decibels, AudioMixer::SilenceDecibels);
    // NaN compares false with everything, so it needs care in a clamp; it is accepted here and
    // must end as silence, not as a NaN gain.
    EXPECT_TRUE(mixer.SetFloat("VolumeMusic", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(mixer.GetGroupGain(1), 0.0f);

    // The 7 is a marker: a failed GetFloat must leave its output argument untouched.
    decibels = 7;
    EXPECT_FALSE(mixer.SetFloat("VolumeFX", 0));
    EXPECT_FALSE(mixer.GetFloat("VolumeFX", decibels));
    EXPECT_FLOAT_EQ(decibels, 7);

    // The four refusals are a group name already in use, a missing parent, a parameter name
    // already exposed, and a missing group.
    EXPECT_THROW(mixer.AddGroup("Music"), InvalidOperationError);
    EXPECT_THROW(mixer.AddGroup("Voices", "Nowhere"), InvalidOperationError);
    EXPECT_THROW(mixer.ExposeParameter("VolumeMusic", "Master"), InvalidOperationError);
    EXPECT_THROW(mixer.ExposeParameter("VolumeFX", "Sound"), InvalidOperationError);
}

}  // namespace
}  // namespace Engine
