#pragma once

#include <glm/vec3.hpp>

// A position as save records carry it, and its conversions to and from the engine's vector.
namespace Utilities {

struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(const SerializableVector3&, const SerializableVector3&) = default;
};

class SerializableVector3Extensions {
public:
    SerializableVector3Extensions() = delete;

    [[nodiscard]] static glm::vec3 ToVector3(const SerializableVector3& vector) {
        return {vector.x, vector.y, vector.z};
    }
    [[nodiscard]] static SerializableVector3 ToSerializableVector3(const glm::vec3& vector) {
        return {vector.x, vector.y, vector.z};
    }
};

}  // namespace Utilities
