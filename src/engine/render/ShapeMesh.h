#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshShape.h"

// The triangles of one shape, made in code: low-poly, with flat normals on edges a toy would have (a box's corners,
// a cylinder's rims) and smooth ones on round surfaces. Each vertex also carries the averaged normal of every face
// that meets at its position, along which the outline pushes its hull out without tearing open at the corners.
// Triangles wind anticlockwise seen from outside.
namespace Engine {

struct ShapeVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 outlineNormal;
};

// Segments around round shapes. Few enough to read as a toy (the outline smooths the silhouette) and to keep a
// software rasterizer's vertex work in bounds; a shadow, blurred anyway, makes do with fewer.
struct ShapeDetail {
    int roundSegments = 12;
    int sphereRings = 8;
    int torusTubeSegments = 6;
};
inline constexpr ShapeDetail ShadowShapeDetail{6, 4, 3};
// For a shape only a few pixels across on screen, where a rounder outline would not show.
inline constexpr ShapeDetail CoarseShapeDetail{8, 6, 4};

struct ShapeMesh {
    std::vector<ShapeVertex> vertices;
    std::vector<uint16_t> indices;
    // Of the sphere around the origin that holds every vertex, for culling.
    float boundingRadius = 0;

    [[nodiscard]] static ShapeMesh Build(MeshShape shape, const ShapeDetail& detail = {});
    // Merges the vertices that share a position, keeping the first one's normals: for a shadow, which needs none.
    void WeldPositions();
};

}  // namespace Engine
