#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

// A grid coordinate as save records carry it, and its conversions to and from the engine's vector.
namespace Utilities {

struct SerializableVector2Int {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const SerializableVector2Int&, const SerializableVector2Int&) = default;
};

class SerializableVector2IntExtensions {
public:
    SerializableVector2IntExtensions() = delete;

    [[nodiscard]] static glm::ivec2 ToVector2Int(const SerializableVector2Int& vector) { return {vector.x, vector.y}; }
    [[nodiscard]] static SerializableVector2Int ToSerializableVector2Int(const glm::ivec2& vector) {
        return {vector.x, vector.y};
    }
};

}  // namespace Utilities
