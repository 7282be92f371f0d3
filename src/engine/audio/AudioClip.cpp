/*
 * Turns rendered sound into 16-bit clips and gives a clip's device buffer back when the clip dies.
 * Loading reads a JSON recipe, renders it to floats and converts those through FromFloats.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/content/ContentFile.h"

namespace Engine {
namespace {
constexpr float FullScale = 32767;
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : _name(std::move(name)), _samples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, std::span<const float> samples) {
    std::vector<int16_t> converted(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // NaN becomes silence: clamp would let it through, and converting it to an integer is
        // undefined.
        float sample = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
        // The scale is symmetric, so -1 gives -32767; 0.5 gives 16383.5, which rounds to 16384 in
        // the default mode.
        converted[i] = static_cast<int16_t>(std::nearbyint(sample * FullScale));
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(converted));
}

AudioClip::~AudioClip() {
    // The lock fails when the clip never played or its device has closed, and then there is
    // nothing to free.
    if (auto owner = _bufferOwner.lock()) owner->Delete(_buffer);
}

std::shared_ptr<const AudioClip> AssetLoader<AudioClip>::Load(std::string_view relativePath) {
    nlohmann::json json = ContentFile::ReadJson(relativePath);
    SoundRecipe recipe = SoundRecipe::Read(json, ContentFile::GetDisplayName(relativePath));
    return AudioClip::FromFloats(ContentFile::GetGuid(relativePath), recipe.GetSamples());
}

}  // namespace Engine
