/*
 * Merges the list into the device's mixer in list order, adding just what a lookup does not find,
 * so a parent declared in the same list has to stand before its children.
 */
#include "framework/sound/AudioMixerGroups.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace Brennic {

void AudioMixerGroups::Apply() const {
    Engine::AudioMixer& mixer = Engine::AudioDevice::Get().GetMixer();
    for (const AudioMixerGroup& group : _groups) {
        int index = 0;
        if (!mixer.TryFindGroup(group.name, index)) mixer.AddGroup(group.name, group.parent, group.volume);
        float decibels = 0;
        if (!group.exposedParameter.empty() && !mixer.GetFloat(group.exposedParameter, decibels))
            mixer.ExposeParameter(group.exposedParameter, group.name);
    }
}

}  // namespace Brennic
