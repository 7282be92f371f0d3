/*
 * Converts between linear volume and decibels, the two directions mirroring each other.
 */
#include "framework/sound/AudioExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace Brennic {

namespace {
// NaN is read as silence, as the mixer itself reads it.
float Clamp01(float value) {
    // `std::clamp` would let NaN through, since its comparisons with NaN are false.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

void AudioExtensions::SetVolume(Engine::AudioMixer& mixer, std::string_view exposedName, float volume) {
    (void)mixer.SetFloat(exposedName, Clamp01(volume) * -SilenceDecibels + SilenceDecibels);
}

float AudioExtensions::GetVolume(const Engine::AudioMixer& mixer, std::string_view exposedName) {
    float decibels = 0;
    if (!mixer.GetFloat(exposedName, decibels)) return 0;
    // Undoes `SetVolume`: 0.25 is stored as 20 - 80 = -60 dB and read back as 20 / 80.
    return Clamp01((decibels - SilenceDecibels) / -SilenceDecibels);
}

}  // namespace Brennic
