#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

// Colours as the draw lists carry them: RGBA8 with premultiplied alpha, red in the lowest byte (so that the bytes
// lie in memory as red, green, blue, alpha). Content and components speak of colours as straight-alpha vectors
// 0..1; these convert, and shade packed colours in place, which premultiplication keeps exact for fading.
namespace Engine {

namespace Detail {
[[nodiscard]] inline uint32_t ToByte(float value) {
    // Round half to even, and never convert a value outside the byte's range.
    return static_cast<uint32_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
[[nodiscard]] inline uint32_t PackBytes(float r, float g, float b, float a) {
    return ToByte(r) | (ToByte(g) << 8) | (ToByte(b) << 16) | (ToByte(a) << 24);
}
}  // namespace Detail

// From a straight-alpha colour.
[[nodiscard]] inline uint32_t PackColour(const glm::vec4& colour) {
    float alpha = std::clamp(colour.a, 0.0f, 1.0f);
    return Detail::PackBytes(colour.r * alpha, colour.g * alpha, colour.b * alpha, alpha);
}

// The premultiplied channels, 0..1.
[[nodiscard]] inline glm::vec4 UnpackColour(uint32_t packed) {
    return glm::vec4(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF, packed >> 24) / 255.0f;
}

// All four channels times `factor` (0..1): the colour faded towards transparent.
[[nodiscard]] inline uint32_t FadeColour(uint32_t packed, float factor) {
    if (factor >= 1) return packed;
    glm::vec4 colour = UnpackColour(packed) * std::max(factor, 0.0f);
    return Detail::PackBytes(colour.r, colour.g, colour.b, colour.a);
}

// The colour times `factor` in red, green and blue alone: darker, as opaque as before.
[[nodiscard]] inline uint32_t DarkenColour(uint32_t packed, float factor) {
    glm::vec4 colour = UnpackColour(packed);
    factor = std::clamp(factor, 0.0f, 1.0f);
    return Detail::PackBytes(colour.r * factor, colour.g * factor, colour.b * factor, colour.a);
}

// The greyed-out look of a control that cannot be used: nearly no hue left, a little darker.
[[nodiscard]] inline uint32_t GreyColour(uint32_t packed) {
    constexpr float KeptHue = 0.15f;
    constexpr float Brightness = 0.85f;
    glm::vec4 colour = UnpackColour(packed);
    float luminance = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
    glm::vec3 grey = (glm::vec3(luminance) * (1 - KeptHue) + glm::vec3(colour) * KeptHue) * Brightness;
    return Detail::PackBytes(grey.r, grey.g, grey.b, colour.a);
}

}  // namespace Engine
