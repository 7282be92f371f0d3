#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A sound ready to play: mono 16-bit samples at 44.1 kHz. Content clips are rendered from their recipe in
// content/sounds/ when they load (an `AssetRef<AudioClip>` names "sounds/Coin"); code may make one from samples.
// The device's copy of the samples (an OpenAL buffer) is made the first time the clip plays, never on a silent
// device, and is freed with the clip or with the device, whichever goes first. A clip is not changed once made.
namespace Engine {

namespace Detail {
class AudioBuffers;
}

class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    // An empty clip plays nothing.
    AudioClip(std::string name, std::vector<int16_t> samples);
    // Samples of -1..1, rounded to 16 bits; what lies beyond is clamped.
    [[nodiscard]] static std::shared_ptr<AudioClip> FromFloats(std::string name, std::span<const float> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Its GUID for a content clip ("Coin").
    [[nodiscard]] const std::string& GetName() const { return _name; }
    [[nodiscard]] std::span<const int16_t> GetSamples() const { return _samples; }
    [[nodiscard]] int GetSampleCount() const { return static_cast<int>(_samples.size()); }
    // Seconds.
    [[nodiscard]] double GetLength() const { return static_cast<double>(_samples.size()) / SampleRate; }

private:
    friend class AudioDevice;

    std::string _name;
    std::vector<int16_t> _samples;
    // The device's buffer: made on demand by a const clip, so these two change behind `const`.
    mutable std::weak_ptr<Detail::AudioBuffers> _bufferOwner;
    mutable unsigned int _buffer = 0;
};

template <class T>
struct AssetLoader;

// A reference without an ending means a recipe: "sounds/Coin" is content/sounds/Coin.json.
template <>
struct AssetLoader<AudioClip> {
    static constexpr std::string_view Extension = ".json";
    static std::shared_ptr<const AudioClip> Load(std::string_view relativePath);
};

}  // namespace Engine
