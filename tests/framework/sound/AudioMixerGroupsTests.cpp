/*
 * Loads one scene twice and checks that its AudioMixerGroups component sets up the audio device's
 * mixer on the first load and leaves it alone on the second. The mixer belongs to the device, not
 * the scene, so a volume changed after the first pass is still there in the next.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/SceneBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/content/RegisterFrameworkContent.h"
#include "framework/sound/AudioMixerGroups.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

TEST(AudioMixerGroupsTests, ASceneLaysOutTheMixerOnceAndALaterLoadKeepsThePlayersVolumes) {
    // Selects OpenAL's null output, so no sound hardware is needed. It is set before the
    // application starts, and the final 0 keeps a value already in the environment.
    setenv("ALSOFT_DRIVERS", "null", 0);
    ::Testing::ScratchFolder content;
    content.Write("scenes/Sound.json", R"({"objects": [{"name": "Mixer", "components": [{"type": "AudioMixerGroups",
        "groups": [{"name": "Game"}, {"name": "Effects", "parent": "Game", "exposedParameter": "VolumeFX"},
                   {"name": "Music", "parent": "Game", "volume": -6, "exposedParameter": "VolumeMusic"}]}]}]})");
    ::Testing::TestApplication application(content.GetPath());
    RegisterFrameworkContent(application.Get().GetStatic<Engine::ContentTypes>());
    Engine::SceneManager& scenes = application.Get().GetScenes();
    scenes.SetSceneBuilder(&Engine::BuildScene);
    Engine::AudioMixer& mixer = Engine::AudioDevice::Get().GetMixer();

    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        auto loading = scenes.LoadSceneAsync("Sound", Engine::LoadSceneMode::Single);
        for (int frame = 0; frame < 5 && !loading->IsDone(); ++frame) application.RunFrames(1);
        ASSERT_TRUE(loading->IsDone());
        ASSERT_EQ(loading->GetError(), "");
        int effects = -1;
        int music = -1;
        ASSERT_TRUE(mixer.TryFindGroup("Effects", effects));
        ASSERT_TRUE(mixer.TryFindGroup("Music", music));
        // The three groups of the file plus the master. The same count after the second load shows
        // that none was added twice.
        EXPECT_EQ(mixer.GetGroupCount(), 4);
        float decibels = 1000;
        ASSERT_TRUE(mixer.GetFloat("VolumeFX", decibels));
        // Effects names no volume and starts at 0; the second pass finds the -80 set below.
        EXPECT_EQ(decibels, load == 0 ? 0.0f : -80.0f);
        ASSERT_TRUE(mixer.GetFloat("VolumeMusic", decibels));
        EXPECT_EQ(decibels, -6.0f);
        // The player silences the effects; the next load of the scene must not undo it.
        mixer.SetFloat("VolumeFX", -80);
        // The bottom of the range is true silence, not the 0.0001 that -80 dB would give by
        // formula.
        EXPECT_EQ(mixer.GetGroupGain(effects), 0.0f);
    }
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic
