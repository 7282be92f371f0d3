#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshShape.h"

// A shape's shadow flattened onto the ground (y = 0) along the sun: triangles over points in world x and z. Each mesh
// renderer keeps the one last made for it, and the shadow pass makes it again only once the transform's version, the
// shape or the sun differs from what it was made for; a board that stands still flattens nothing from frame to frame.
namespace Engine {

struct CasterFootprint {
    uint64_t transformVersion = 0;  // no transform has version 0, so a new footprint is always made once
    MeshShape shape = MeshShape::Box;
    glm::vec3 sunDirection{0};
    std::vector<glm::vec2> points;
    std::vector<uint16_t> indices;  // three a triangle, into `points`

    [[nodiscard]] bool IsFor(uint64_t version, MeshShape forShape, const glm::vec3& sun) const {
        return transformVersion == version && shape == forShape && sunDirection == sun;
    }
};

}  // namespace Engine
