#pragma once

#include <glm/glm.hpp>

#include "engine/core/Errors.h"

// A half-line in world space: where it starts and the unit direction it runs in. Distances along a ray are in world
// units because the direction has length 1; the constructor makes it so.
namespace Engine {

struct Ray {
    Ray() = default;
    // Throws `ArgumentOutOfRangeError` for a direction of length 0, which points nowhere.
    Ray(const glm::vec3& from, const glm::vec3& towards) : origin(from) {
        float length = glm::length(towards);
        if (!(length > 0)) throw ArgumentOutOfRangeError("A ray needs a direction");
        direction = towards / length;
    }

    [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

}  // namespace Engine
