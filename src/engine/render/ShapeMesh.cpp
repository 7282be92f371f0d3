/*
 * Generates the vertices and indices of the basic shapes around the origin at a chosen level of
 * detail. `Build` hands a `MeshBuilder` to one function per shape, which appends flat polygons,
 * discs or sampled grids to the builder's single mesh. Winding is settled centrally from the
 * normals, so the shape functions may list corners in either direction. `Finish` must come last,
 * since outline normals and the bounding radius depend on all the vertices. `WeldPositions` is a
 * separate step on a finished mesh, for uses that need positions but not shading normals.
 */
#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

constexpr float Half = 0.5f;
// The two torus radii add up to 0.5, so the ring touches the same half extent as the other shapes
// and leaves a hole of radius 0.2.
constexpr float TorusRadius = 0.35f;
constexpr float TorusTubeRadius = 0.15f;
// Positions closer than this share an outline normal.
constexpr float WeldPrecision = 1e4f;

// A point on a surface and its outward normal.
struct SurfacePoint {
    glm::vec3 position;
    // Need not be unit length, because `AddVertex` normalizes it, but it must not be zero.
    glm::vec3 normal;
};

// Each call appends fresh vertices and never reuses earlier ones. That keeps hard edges crisp: a
// cylinder's side and cap meet at the same positions with different normals.
class MeshBuilder {
public:
    explicit MeshBuilder(const ShapeDetail& detail) : detail(detail) {}

    const ShapeDetail detail;

    uint16_t AddVertex(const glm::vec3& position, const glm::vec3& normal) {
        // The outline normal stays zero until `Finish` fills it in.
        _mesh.vertices.push_back({position, glm::normalize(normal), glm::vec3(0)});
        // Indices are 16 bits wide, so a mesh must stay within 65536 vertices or they wrap.
        return static_cast<uint16_t>(_mesh.vertices.size() - 1);
    }

    // Winds the triangle so that it faces where its vertices' normals point; drops one with no area.
    void AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
        const auto& va = _mesh.vertices[a];
        const auto& vb = _mesh.vertices[b];
        const auto& vc = _mesh.vertices[c];
        glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
        // The cross product's length is twice the area. A small threshold is used rather than zero
        // because rounding leaves pole vertices a hair apart; the grids rely on this to shed the
        // collapsed triangles at sphere poles and the cone's tip.
        if (glm::dot(face, face) < 1e-12f) return;
        bool outward = glm::dot(face, va.normal + vb.normal + vc.normal) > 0;
        // Swapping the last two corners reverses the winding, leaving the triangle
        // counter-clockwise when seen from the side its normals point to.
        _mesh.indices.insert(_mesh.indices.end(), {a, outward ? b : c, outward ? c : b});
    }

    // A flat convex polygon facing `normal`.
    void AddFlatPolygon(std::initializer_list<glm::vec3> corners, const glm::vec3& normal) {
        uint16_t first = 0;
        int count = 0;
        for (const glm::vec3& corner : corners) {
            uint16_t index = AddVertex(corner, normal);
            if (count == 0) first = index;
            // A fan around the first corner: four corners give triangles 0 1 2 and 0 2 3. `index -
            // 1` is the previous corner because vertices are appended in sequence.
            if (count >= 2) AddTriangle(first, static_cast<uint16_t>(index - 1), index);
            ++count;
        }
    }

    // A smooth surface sampled on a grid: `at(u, v)` for u in 0..columns, v in 0..rows.
    void AddSmoothGrid(int columns, int rows, const std::function<SurfacePoint(int, int)>& at) {
        // Grid indices count from here, so a grid can follow other pieces in the same mesh.
        auto base = static_cast<uint16_t>(_mesh.vertices.size());
        for (int v = 0; v <= rows; ++v) {
            // Both ends are included, so a surface that closes on itself has two coincident
            // columns at its seam. With 8 columns a row holds 9 vertices, and (1, 1) is `base` +
            // 10.
            for (int u = 0; u <= columns; ++u) {
                SurfacePoint point = at(u, v);
                AddVertex(point.position, point.normal);
            }
        }
        auto index = [&](int u, int v) { return static_cast<uint16_t>(base + v * (columns + 1) + u); };
        for (int v = 0; v < rows; ++v) {
            for (int u = 0; u < columns; ++u) {
                AddTriangle(index(u, v), index(u + 1, v), index(u + 1, v + 1));
                AddTriangle(index(u, v), index(u + 1, v + 1), index(u, v + 1));
            }
        }
    }

    // A flat disc at height y facing up or down.
    void AddDisc(float y, float radius, float facing) {
        glm::vec3 normal(0, facing, 0);
        uint16_t centre = AddVertex({0, y, 0}, normal);
        uint16_t first = 0;
        for (int i = 0; i <= detail.roundSegments; ++i) {
            uint16_t rim = AddVertex(GetRimPoint(i, radius, y), normal);
            if (i == 0) first = rim;
            if (i > 0) AddTriangle(centre, static_cast<uint16_t>(rim - 1), rim);
        }
        (void)first;
    }

    [[nodiscard]] glm::vec3 GetRimPoint(int segment, float radius, float y) const {
        // `roundSegments` must be above zero. A segment past the last simply wraps round the
        // circle, which the cone uses when it asks for `u + 1` in its final column.
        float angle = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(detail.roundSegments);
        return {radius * std::cos(angle), y, radius * std::sin(angle)};
    }

    ShapeMesh Finish() {
        WeldOutlineNormals();
        float radius = 0;
        // Measured from the origin, about 0.87 for the box and 1 for the capsule.
        for (const auto& vertex : _mesh.vertices) radius = std::max(radius, glm::length(vertex.position));
        _mesh.boundingRadius = radius;
        // Moves the mesh out, so a builder can finish only once.
        return std::move(_mesh);
    }

private:
    // Every vertex at one position gets the mean of their normals.
    void WeldOutlineNormals() {
        std::map<std::tuple<long, long, long>, glm::vec3> sums;
        auto key = [](const glm::vec3& p) {
            // Rounds to steps of 0.0001: 0.5 becomes 5000, and the tiny error left after a full
            // turn becomes 0, so both ends of a seam share a key.
            return std::tuple{std::lround(p.x * WeldPrecision), std::lround(p.y * WeldPrecision),
                              std::lround(p.z * WeldPrecision)};
        };
        for (const auto& vertex : _mesh.vertices) sums[key(vertex.position)] += vertex.normal;
        for (auto& vertex : _mesh.vertices) {
            glm::vec3 sum = sums[key(vertex.position)];
            // On a cylinder's top rim, side normal (1, 0, 0) and cap normal (0, 1, 0) merge into
            // about (0.71, 0.71, 0), so an outline pushed along it doesn't split at the edge.
            // Normals that cancel out have no direction to normalize, so the vertex keeps its own.
            vertex.outlineNormal = glm::dot(sum, sum) > 1e-8f ? glm::normalize(sum) : vertex.normal;
        }
    }

    ShapeMesh _mesh;
};

void BuildBox(MeshBuilder& builder) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 normal(0);
            normal[axis] = side;
            glm::vec3 u(0), v(0);
            // `u` and `v` span the face along the other two axes. For axis 0 and side 1 the first
            // corner is (0.5, -0.5, -0.5).
            u[(axis + 1) % 3] = Half;
            v[(axis + 2) % 3] = Half;
            glm::vec3 centre = normal * Half;
            builder.AddFlatPolygon({centre - u - v, centre + u - v, centre + u + v, centre - u + v}, normal);
        }
    }
}

void BuildCylinder(MeshBuilder& builder) {
    builder.AddSmoothGrid(builder.detail.roundSegments, 1, [&builder](int u, int v) {
        glm::vec3 rim = builder.GetRimPoint(u, Half, v == 0 ? -Half : Half);
        return SurfacePoint{rim, {rim.x, 0, rim.z}};
    });
    builder.AddDisc(Half, Half, 1);
    builder.AddDisc(-Half, Half, -1);
}

void BuildCone(MeshBuilder& builder) {
    // The slope's normal leans up by the ratio of radius to height.
    constexpr float height = 2 * Half;
    builder.AddSmoothGrid(builder.detail.roundSegments, 1, [&builder](int u, int v) {
        glm::vec3 rim = builder.GetRimPoint(u, Half, -Half);
        // The rim is 0.5 long, so the normal goes 0.5 outwards and 0.25 up, the 2 to 1 of a cone
        // of height 1 and radius 0.5.
        glm::vec3 normal(rim.x * height, Half * Half, rim.z * height);
        if (v == 0) return SurfacePoint{rim, normal};
        // One tip vertex a segment, so each face keeps its own normal there.
        glm::vec3 middle = builder.GetRimPoint(u, Half, -Half) + builder.GetRimPoint(u + 1, Half, -Half);
        // `middle` is the sum of two rim points, not their mean, so it is nearly 1 long; the
        // upward part is therefore `Half` here to keep the 2 to 1 lean.
        return SurfacePoint{{0, Half, 0}, glm::vec3(middle.x * height, Half, middle.z * height)};
    });
    builder.AddDisc(-Half, Half, -1);
}

// A sphere of `radius` whose upper half is lifted by `stretch` and lower half lowered by it: a capsule when
// stretched, a ball when not.
void BuildStretchedSphere(MeshBuilder& builder, float radius, float stretch) {
    const int sphereRings = builder.detail.sphereRings;
    // The extra row becomes the capsule's straight side. `sphereRings` must be even for a capsule,
    // or no ring lies on the equator where the halves part. With 8, rows 4 and 5 both use ring 4,
    // one lowered and one lifted.
    int rings = stretch > 0 ? sphereRings + 1 : sphereRings;
    builder.AddSmoothGrid(builder.detail.roundSegments, rings, [=, &builder](int u, int v) {
        // A capsule repeats the equator, once for each half.
        int ring = stretch > 0 && v > sphereRings / 2 ? v - 1 : v;
        float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(sphereRings);
        glm::vec3 rim = builder.GetRimPoint(u, std::sin(polar), 0);
        // Rows run from the bottom pole up. Sine and cosine make this unit length, so it serves as
        // both the normal and the direction from the half's centre.
        glm::vec3 normal(rim.x, -std::cos(polar), rim.z);
        float lift = stretch > 0 ? (v > sphereRings / 2 ? stretch : -stretch) : 0;
        return SurfacePoint{normal * radius + glm::vec3(0, lift, 0), normal};
    });
}

void BuildWedge(MeshBuilder& builder) {
    const glm::vec3 frontLeft(-Half, -Half, -Half), frontRight(Half, -Half, -Half);
    const glm::vec3 backLeft(-Half, -Half, Half), backRight(Half, -Half, Half);
    const glm::vec3 topLeft(-Half, Half, Half), topRight(Half, Half, Half);
    builder.AddFlatPolygon({frontLeft, frontRight, backRight, backLeft}, {0, -1, 0});
    builder.AddFlatPolygon({backLeft, backRight, topRight, topLeft}, {0, 0, 1});
    // The slope rises 1 over a depth of 1, from the bottom front edge to the top back edge, so its
    // normal leans equally up and forwards.
    builder.AddFlatPolygon({frontLeft, frontRight, topRight, topLeft}, glm::normalize(glm::vec3(0, 1, -1)));
    builder.AddFlatPolygon({frontLeft, backLeft, topLeft}, {-1, 0, 0});
    builder.AddFlatPolygon({frontRight, backRight, topRight}, {1, 0, 0});
}

void BuildTorus(MeshBuilder& builder) {
    const int tubeSegments = builder.detail.torusTubeSegments;
    builder.AddSmoothGrid(builder.detail.roundSegments, tubeSegments, [=, &builder](int u, int v) {
        glm::vec3 outward = builder.GetRimPoint(u, 1, 0);
        float tube = glm::two_pi<float>() * static_cast<float>(v) / static_cast<float>(tubeSegments);
        // The tube's circle starts at the outer edge, turns over the top, passes the hole at half
        // a turn and returns underneath.
        glm::vec3 normal = outward * std::cos(tube) + glm::vec3(0, std::sin(tube), 0);
        return SurfacePoint{outward * TorusRadius + normal * TorusTubeRadius, normal};
    });
}

}  // namespace

ShapeMesh ShapeMesh::Build(MeshShape shape, const ShapeDetail& detail) {
    MeshBuilder builder(detail);
    switch (shape) {
        case MeshShape::Box: BuildBox(builder); break;
        case MeshShape::Cylinder: BuildCylinder(builder); break;
        case MeshShape::Cone: BuildCone(builder); break;
        case MeshShape::Sphere: BuildStretchedSphere(builder, Half, 0); break;
        case MeshShape::Capsule: BuildStretchedSphere(builder, Half, Half); break;
        case MeshShape::Wedge: BuildWedge(builder); break;
        case MeshShape::Torus: BuildTorus(builder); break;
    }
    return builder.Finish();
}

// Keeps the first vertex found at each position, normals included, so the result no longer suits
// lighting: a box falls from 24 vertices to 8. The triangle count and bounding radius stay as they
// were.
void ShapeMesh::WeldPositions() {
    std::map<std::tuple<long, long, long>, uint16_t> seen;
    std::vector<ShapeVertex> welded;
    std::vector<uint16_t> remap(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& p = vertices[i].position;
        auto key = std::tuple{std::lround(p.x * WeldPrecision), std::lround(p.y * WeldPrecision),
                              std::lround(p.z * WeldPrecision)};
        // The candidate index is the size before the push, which is exactly where a new vertex
        // lands; for a known position the stored index is kept.
        auto [entry, added] = seen.try_emplace(key, static_cast<uint16_t>(welded.size()));
        if (added) welded.push_back(vertices[i]);
        remap[i] = entry->second;
    }
    for (uint16_t& index : indices) index = remap[index];
    vertices = std::move(welded);
}

}  // namespace Engine
