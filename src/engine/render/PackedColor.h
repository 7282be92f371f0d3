#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

// A colour from 0..1 floats as four bytes in the order red, green, blue, alpha in memory (the order GL reads
// GL_RGBA / GL_UNSIGNED_BYTE in, and that `Vertex2D::colour` and `TexturePage::pixels` are written in).
namespace Engine {

[[nodiscard]] inline uint32_t PackColor(const glm::vec4& color) {
    auto channel = [](float value) {
        return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(color.a) << 24;
}

[[nodiscard]] inline glm::vec4 UnpackColor(uint32_t packed) {
    return glm::vec4(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF, packed >> 24) / 255.0f;
}

}  // namespace Engine
