#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Ref.h"

// The three audio sources the sound system plays through, named in the scene and handed to it by its installer:
// queued and immediate effects on `fxSource`, pitched combo effects on `comboSource`, the music on `musicSource`.
//     "audioSources": {"fxSource": "Sound/Effects", "comboSource": "Sound/Combo", "musicSource": "Sound/Music"}
namespace Brennic {

struct AudioSources {
    Engine::Ref<Engine::AudioSource> fxSource;
    Engine::Ref<Engine::AudioSource> comboSource;
    Engine::Ref<Engine::AudioSource> musicSource;

    static void DescribeFields(Engine::Fields<AudioSources>& fields) {
        fields.Add("fxSource", &AudioSources::fxSource);
        fields.Add("comboSource", &AudioSources::comboSource);
        fields.Add("musicSource", &AudioSources::musicSource);
    }
};

}  // namespace Brennic
