#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/ShapeMesh.h"

namespace Engine {
namespace {

// Every triangle faces out (the way its normals point, anticlockwise seen from outside), so culling keeps the
// outside; every vertex lies within the shape's box; and the outline's normals point out too.
TEST(ShapeMeshTests, EveryShapeIsWoundOutwardAndFitsItsBox) {
    for (const auto& [shape, name] : EnumNames<MeshShape>::members) {
        SCOPED_TRACE(std::string(name));
        ShapeMesh mesh = ShapeMesh::Build(shape);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0U);
        glm::vec3 extent = shape == MeshShape::Capsule ? glm::vec3(0.5f, 1, 0.5f) : glm::vec3(0.5f);
        float furthest = 0;
        for (const ShapeVertex& vertex : mesh.vertices) {
            EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(vertex.position), extent + 1e-5f)));
            EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
            EXPECT_GT(glm::dot(vertex.outlineNormal, vertex.normal), 0);
            furthest = std::max(furthest, glm::length(vertex.position));
        }
        EXPECT_FLOAT_EQ(mesh.boundingRadius, furthest);
        glm::vec3 centre(0);
        for (const ShapeVertex& vertex : mesh.vertices)
            centre += vertex.position / static_cast<float>(mesh.vertices.size());
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const ShapeVertex& a = mesh.vertices[mesh.indices[i]];
            const ShapeVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const ShapeVertex& c = mesh.vertices[mesh.indices[i + 2]];
            glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
            if (shape != MeshShape::Torus) {
                // Convex: faces point away from the inside.
                ASSERT_GT(glm::dot(face, a.position + b.position + c.position - 3.0f * centre), 0)
                    << "triangle " << i / 3;
            }
        }
    }
}

}  // namespace
}  // namespace Engine
