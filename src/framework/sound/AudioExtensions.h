#pragma once

#include <string_view>

namespace Engine {
class AudioMixer;
}

// Volumes of a mixer's exposed parameters as linear 0..1, the way a volume switch or slider thinks of them: 0 is
// -80 dB (silence) and 1 is 0 dB, evenly in decibels between. What lies outside 0..1 is clamped.
namespace Brennic {

class AudioExtensions {
public:
    static constexpr float SilenceDecibels = -80;

    // Sets the exposed parameter to clamp01(volume) * 80 - 80 dB; a mixer without it is left as it is.
    static void SetVolume(Engine::AudioMixer& mixer, std::string_view exposedName, float volume);
    // clamp01((dB + 80) / 80); 0 when the mixer has no such parameter.
    [[nodiscard]] static float GetVolume(const Engine::AudioMixer& mixer, std::string_view exposedName);
};

}  // namespace Brennic
