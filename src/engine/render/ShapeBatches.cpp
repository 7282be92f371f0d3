/*
 * Draws the mesh shapes and mesh-shaped particles in instanced batches, one per shape and level of
 * detail, along with shadows flattened onto the ground. A frame runs in a fixed order: `Gather`
 * sorts shapes into batches and collects shadow outlines, `Upload` streams both to GL,
 * `DrawCasters` draws the shadows into the mask, and `DrawLit` and `DrawOutlines` draw from the
 * same instance buffers. The instance layout appears in the gathered struct, the attribute
 * pointers and the shader inputs, and these must agree.
 */
#include "engine/render/ShapeBatches.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/CasterFootprint.h"
#include "engine/render/FrameView.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GroundShadows.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShapeMesh.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// A shape whose top is no higher than this lies on the ground and casts nothing there.
constexpr float FlatOnGround = 0.02f;
// The sun's slant is capped here, so that a low sun does not stretch shadows without end.
constexpr float MinSunDescent = 0.2f;
// Round shapes narrower than this on screen, as a radius in target pixels, take the coarse mesh: its facets stray
// from the circle by at most about a pixel there.
constexpr float CoarseRadiusPixels = 8.0f;

// The values are the `location` numbers in the shaders, so the order here must match
// `ShapeInputs`. The three row attributes must stay next to each other, since
// `PointInstanceAttributes` adds the row number to `Row0Attribute`.
enum Attribute : GLuint {
    PositionAttribute,
    NormalAttribute,
    OutlineNormalAttribute,
    Row0Attribute,
    Row1Attribute,
    Row2Attribute,
    ColorAttribute,
    OutlineColorAttribute,
    OutlineWidthAttribute,
};

// Heads each list of sources, because GLSL wants `#version` on the very first line; the raw
// strings below begin with a line break and could not hold it themselves.
const char* const Version = "#version 300 es\n";

// What every shape program reads: the mesh and the instance, and how to take them into the world.
const char* const ShapeInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aOutlineNormal;
layout(location = 3) in vec4 aRow0;
layout(location = 4) in vec4 aRow1;
layout(location = 5) in vec4 aRow2;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aOutlineColor;
layout(location = 8) in float aOutlineWidth;
vec3 ToWorld(vec3 p) {
    vec4 h = vec4(p, 1.0);
    return vec3(dot(aRow0, h), dot(aRow1, h), dot(aRow2, h));
}
// The inverse transpose of rotation times scale, without inverting: divide by each axis' scale squared.
vec3 NormalToWorld(vec3 n) {
    vec3 squares = aRow0.xyz * aRow0.xyz + aRow1.xyz * aRow1.xyz + aRow2.xyz * aRow2.xyz;
    vec3 m = n / max(squares, vec3(1e-8));
    return normalize(vec3(dot(aRow0.xyz, m), dot(aRow1.xyz, m), dot(aRow2.xyz, m)));
}
)";

// The colour is squared here and `LitFragment` takes the square root at the end, so the two must
// change together: 0.5 becomes 0.25, and under a light of exactly 1 comes back as 0.5.
const char* const LitVertex = R"(
uniform mat4 uViewProjection;
out highp vec3 vWorld;
out mediump vec3 vNormal;
out mediump vec3 vAlbedo;
void main() {
    vec3 world = ToWorld(aPosition);
    vWorld = world;
    vNormal = NormalToWorld(aNormal);
    // Light adds up in linear terms; a gamma of 2 is near enough to sRGB's and costs a multiply.
    vAlbedo = aColor.rgb * aColor.rgb;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Half-Lambert on the sun keeps the faces turned away from reading as holes; the sky tints the shade cool.
const char* const LitFragment = R"(
precision highp float;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform sampler2D uShadow;
uniform vec4 uShadowRegion;
uniform float uShadowStrength;
in vec3 vWorld;
in mediump vec3 vNormal;
in mediump vec3 vAlbedo;
out vec4 outColor;
const float ShadowFade = 0.15;
void main() {
    vec3 n = normalize(vNormal);
    float facing = dot(n, uToSun);
    float direct = max(facing, 0.0) * 0.8 + max(facing * 0.5 + 0.5, 0.0) * 0.2;
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec2 uv = (vWorld.xz - uShadowRegion.xy) / uShadowRegion.zw;
    float shade = texture(uShadow, uv).r * (1.0 - smoothstep(0.0, ShadowFade, vWorld.y)) * uShadowStrength;
    vec3 color = vAlbedo * (ambient + uSunColor * direct * (1.0 - shade));
    outColor = vec4(sqrt(color), 1.0);
}
)";

// The hull's back faces, pushed out across the screen by the width in tenths of a screen pixel.
const char* const OutlineVertex = R"(
uniform mat4 uViewProjection;
uniform vec2 uViewportSize;
uniform float uPixelScale;
out mediump vec4 vColor;
void main() {
    vec4 clip = uViewProjection * vec4(ToWorld(aPosition), 1.0);
    vec2 across = (uViewProjection * vec4(NormalToWorld(aOutlineNormal), 0.0)).xy * uViewportSize;
    float length = length(across);
    vec2 direction = length > 1e-6 ? across / length : vec2(0.0);
    float pixels = aOutlineWidth * 0.1 * uPixelScale;
    clip.xy += direction * pixels * 2.0 / uViewportSize * clip.w;
    gl_Position = clip;
    vColor = aOutlineColor;
}
)";

const char* const OutlineFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vec4(vColor.rgb, 1.0);
}
)";

// The hull comes already flattened onto the ground, in world x and z; the mask spans the region given.
const char* const CasterVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform vec4 uGroundToMask;
void main() {
    gl_Position = vec4(aPosition * uGroundToMask.xy + uGroundToMask.zw, 0.0, 1.0);
}
)";

const char* const CasterFragment = R"(
precision mediump float;
out vec4 outColor;
void main() {
    outColor = vec4(1.0);
}
)";

// A capsule stands twice as tall as the other shapes. The extents are in the mesh's own space,
// before scaling, and `GatherRenderers` uses them to find how high a turned shape reaches.
glm::vec3 GetHalfExtents(MeshShape shape) {
    return shape == MeshShape::Capsule ? glm::vec3(0.5f, 1.0f, 0.5f) : glm::vec3(0.5f);
}

MeshShape GetMeshShape(ParticleShape shape) {
    switch (shape) {
        case ParticleShape::Box: return MeshShape::Box;
        case ParticleShape::Sphere: return MeshShape::Sphere;
        case ParticleShape::Cone: return MeshShape::Cone;
        case ParticleShape::Wedge: return MeshShape::Wedge;
        case ParticleShape::Quad: break;
    }
    return MeshShape::Box;
}

glm::vec3 GetSunDirection(const Lighting& lighting) {
    glm::vec3 sun = glm::normalize(lighting.sunDirection);
    // A direction that is level, rising or barely falling gets a descent of 0.2 beside its
    // horizontal part. Level light along x, (1, 0, 0), becomes about (0.98, -0.2, 0), so a point
    // one unit up casts at most 4.9 units away. The result has a negative y, which `Flatten`
    // divides by.
    if (sun.y > -MinSunDescent)
        sun = glm::normalize(glm::vec3(sun.x, 0, sun.z) * 0.98f + glm::vec3(0, -MinSunDescent, 0));
    return sun;
}

// Twice the signed area of the triangle: positive when going from `a` to `b` turns anticlockwise
// around `origin`, zero when the three are in line. From (0, 0), the points (1, 0) and (0, 1) give
// 1.
float Cross(glm::vec2 origin, glm::vec2 a, glm::vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// Replaces the points with their convex outline, as a fan of triangles: the shadow of a convex shape is just that,
// in fewer triangles than the half of its faces that would cover it too. `sorted` is room to work in.
void MakeConvexOutline(std::vector<glm::vec2>& points, std::vector<glm::vec2>& sorted, std::vector<uint16_t>& indices) {
    // The chain below needs its points in order along x, with ties settled by y. There must be at
    // least one point, since each pass ends by removing one.
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    sorted.assign(points.begin(), points.end());
    points.clear();
    // Andrew's monotone chain: the lower side left to right, then the upper side back.
    for (int pass = 0; pass < 2; ++pass) {
        size_t start = points.size();
        for (size_t i = 0; i < sorted.size(); ++i) {
            glm::vec2 point = pass == 0 ? sorted[i] : sorted[sorted.size() - 1 - i];
            // A middle point that turns clockwise or lies on the line is dropped, and so are
            // duplicates. For the corners of a unit square, sorted (0, 0), (0, 1), (1, 0), (1, 1),
            // the first pass drops (0, 1) on meeting (1, 0); the second brings it back as part of
            // the upper side. `start` keeps that second pass from eating into the lower side.
            while (points.size() >= start + 2 && Cross(points[points.size() - 2], points.back(), point) <= 0) {
                points.pop_back();
            }
            points.push_back(point);
        }
        points.pop_back();  // each side's last point starts the other
    }
    // The triangles share point 0, so four corners give (0, 1, 2) and (0, 2, 3). Points all on one
    // line leave two ends and no triangle.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1)});
    }
}

// Target pixels a world unit spans across the camera's view.
float GetPixelsPerUnit(const FrameView& view) {
    // A viewport 1080 pixels high showing 5 units above and below the centre gives 108 pixels a
    // unit. The floor avoids a division by zero for a view without height.
    return static_cast<float>(view.cameraViewport.w) / std::max(2 * view.halfExtents.y, 1e-6f);
}

void PointInstanceAttributes(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Three rows of 16 bytes come first, then the two colours at 48 and 52 and the outline width
    // at 56, with the last 4 bytes unused. A divisor of 1 moves each attribute on once per
    // instance instead of once per vertex.
    constexpr GLsizei stride = 64;
    for (GLuint row = 0; row < 3; ++row) {
        glEnableVertexAttribArray(Row0Attribute + row);
        glVertexAttribPointer(Row0Attribute + row, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(row * 16)));
        glVertexAttribDivisor(Row0Attribute + row, 1);
    }
    glEnableVertexAttribArray(ColorAttribute);
    glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(48));
    glVertexAttribDivisor(ColorAttribute, 1);
    glEnableVertexAttribArray(OutlineColorAttribute);
    glVertexAttribPointer(OutlineColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(52));
    glVertexAttribDivisor(OutlineColorAttribute, 1);
    glEnableVertexAttribArray(OutlineWidthAttribute);
    glVertexAttribPointer(OutlineWidthAttribute, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(56));
    glVertexAttribDivisor(OutlineWidthAttribute, 1);
}

void PointMeshAttributes(GLuint vertices, GLuint indices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    constexpr auto stride = static_cast<GLsizei>(sizeof(ShapeVertex));
    glEnableVertexAttribArray(PositionAttribute);
    glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ShapeVertex, position)));
    glEnableVertexAttribArray(NormalAttribute);
    glVertexAttribPointer(NormalAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ShapeVertex, normal)));
    glEnableVertexAttribArray(OutlineNormalAttribute);
    glVertexAttribPointer(OutlineNormalAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ShapeVertex, outlineNormal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

// Into the bound vertex array.
void UploadMesh(const ShapeMesh& mesh, GLuint vertices, GLuint indices) {
    // Leaves both buffers bound, which the two uploads below depend on.
    PointMeshAttributes(vertices, indices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(ShapeVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
}

// Streams a frame's instances, growing the buffer when they outgrow it.
void UploadInstances(GLuint buffer, size_t& capacity, std::span<const std::byte> first,
                     std::span<const std::byte> second) {
    size_t size = first.size() + second.size();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Doubling keeps regrowth rare: with 1000 bytes held, a need of 1100 makes it 2000, and a need
    // of 5000 makes it 5000.
    if (size > capacity) capacity = std::max(size, capacity * 2);
    // Orphaning the old contents lets the driver keep drawing from them while these are written.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (!first.empty()) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(first.size()), first.data());
    if (!second.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first.size()), static_cast<GLsizeiptr>(second.size()),
                        second.data());
    }
}

}  // namespace

ShapeBatches::ShapeBatches()
    : _lit(std::make_unique<GlProgram>("lit shape", std::initializer_list{Version, ShapeInputs, LitVertex},
                                       std::initializer_list{Version, LitFragment})),
      _outline(std::make_unique<GlProgram>("outline", std::initializer_list{Version, ShapeInputs, OutlineVertex},
                                           std::initializer_list{Version, OutlineFragment})),
      _caster(std::make_unique<GlProgram>("shadow caster", std::initializer_list{Version, CasterVertex},
                                          std::initializer_list{Version, CasterFragment})) {
    // The first half of the batches has full detail and the second half the coarse meshes, in the
    // same order of shapes, which is how `GetBatch` finds one from the other. Both halves get the
    // same shadow mesh, so a cached footprint stays valid when a shape changes its level of
    // detail.
    for (int i = 0; i < 2 * MeshShapeCount; ++i) {
        auto shape = static_cast<MeshShape>(i % MeshShapeCount);
        Batch& batch = _batches[static_cast<size_t>(i)];
        ShapeMesh mesh = ShapeMesh::Build(shape, i < MeshShapeCount ? ShapeDetail{} : CoarseShapeDetail);
        ShapeMesh shadowMesh = ShapeMesh::Build(shape, ShadowShapeDetail);
        shadowMesh.WeldPositions();
        batch.indexCount = static_cast<int>(mesh.indices.size());
        batch.boundingRadius = mesh.boundingRadius;
        batch.halfExtents = GetHalfExtents(shape);
        // The outline of a torus would fill in its hole, so its shadow is made from triangles
        // instead.
        batch.isConvex = shape != MeshShape::Torus;
        for (const ShapeVertex& vertex : shadowMesh.vertices) batch.shadowPositions.push_back(vertex.position);
        batch.shadowIndices = std::move(shadowMesh.indices);
        GLuint buffers[3];
        glGenBuffers(3, buffers);
        batch.vertexBuffer = buffers[0];
        batch.indexBuffer = buffers[1];
        batch.litBuffer = buffers[2];
        glGenVertexArrays(1, &batch.litArray);
        glBindVertexArray(batch.litArray);
        UploadMesh(mesh, batch.vertexBuffer, batch.indexBuffer);
        // The vertex array stores the buffer's name and layout, so later uploads into the same
        // buffer need no new pointers.
        PointInstanceAttributes(batch.litBuffer);
    }
    GLuint casterBuffers[2];
    glGenBuffers(2, casterBuffers);
    _casterVertexBuffer = casterBuffers[0];
    _casterIndexBuffer = casterBuffers[1];
    glGenVertexArrays(1, &_casterArray);
    glBindVertexArray(_casterArray);
    glBindBuffer(GL_ARRAY_BUFFER, _casterVertexBuffer);
    glEnableVertexAttribArray(PositionAttribute);
    glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _casterIndexBuffer);
    glBindVertexArray(0);
}

ShapeBatches::~ShapeBatches() {
    for (Batch& batch : _batches) {
        GLuint buffers[3] = {batch.vertexBuffer, batch.indexBuffer, batch.litBuffer};
        glDeleteBuffers(3, buffers);
        glDeleteVertexArrays(1, &batch.litArray);
    }
    GLuint casterBuffers[2] = {_casterVertexBuffer, _casterIndexBuffer};
    glDeleteBuffers(2, casterBuffers);
    glDeleteVertexArrays(1, &_casterArray);
}

void ShapeBatches::Gather(const FrameView& view, std::span<MeshRenderer* const> renderers,
                          std::span<ParticleSystem* const> particleSystems, const GroundShadows& shadows,
                          const Lighting& lighting, RenderStats& stats) {
    for (Batch& batch : _batches) {
        batch.outlined.clear();
        batch.plain.clear();
    }
    _casterVertices.clear();
    _casterIndices.clear();
    const glm::vec4& region = shadows.GetRegion();
    // Maps the region's low corner to -1 and its high one to 1. For a region starting at x = 10
    // and 40 wide, the scale is 0.05 and the offset -1.5, so 10 lands on -1 and 50 on 1.
    glm::vec2 scale = 2.0f / glm::vec2(region.z, region.w);
    _groundToMask = {scale, -glm::vec2(region.x, region.y) * scale - 1.0f};
    GatherRenderers(view, renderers, shadows, lighting, stats);
    GatherParticles(particleSystems, GetPixelsPerUnit(view), stats);
}

void ShapeBatches::AddCaster(MeshRenderer& renderer, const Batch& batch, const Instance& instance,
                             const glm::vec3& sun) {
    CasterFootprint& footprint = renderer._footprint;
    uint64_t version = renderer.GetTransform().GetVersion();
    // Flattening runs again only when the transform, the shape or the sun has changed; a shape at
    // rest reuses the points kept on its renderer.
    if (!footprint.IsFor(version, renderer.GetShape(), sun)) {
        Flatten(batch, instance, sun, footprint);
        footprint.transformVersion = version;
        footprint.shape = renderer.GetShape();
        footprint.sunDirection = sun;
    }
    // A footprint's indices count from its own first point. Taken before the points are appended,
    // the base shifts them: after 100 vertices, index 2 becomes 102. The sum is 32 bits wide,
    // because a frame's casters together can pass the 16-bit range.
    auto base = static_cast<uint32_t>(_casterVertices.size());
    _casterVertices.insert(_casterVertices.end(), footprint.points.begin(), footprint.points.end());
    for (uint16_t index : footprint.indices) _casterIndices.push_back(base + index);
}

void ShapeBatches::Flatten(const Batch& batch, const Instance& instance, const glm::vec3& sun,
                           CasterFootprint& footprint) {
    // How far a sun ray moves sideways for each unit of height. With the sun at (0.6, -0.8, 0) it
    // is -0.75 in x, so a point 2 units up lands 1.5 units further along x.
    glm::vec2 slope = glm::vec2(sun.x, sun.z) / sun.y;
    footprint.points.clear();
    footprint.indices.clear();
    for (const glm::vec3& p : batch.shadowPositions) {
        glm::vec4 h(p, 1);
        glm::vec3 world(glm::dot(instance.rows[0], h), glm::dot(instance.rows[1], h), glm::dot(instance.rows[2], h));
        // What lies below the ground casts from where it meets it.
        float height = std::max(world.y, 0.0f);
        footprint.points.push_back(glm::vec2(world.x, world.z) - slope * height);
    }
    if (batch.isConvex) {
        MakeConvexOutline(footprint.points, _sortedPoints, footprint.indices);
        return;
    }
    // The triangles of a closed hull that face one way cover all of its shadow, so the others can go.
    const std::vector<glm::vec2>& flat = footprint.points;
    for (size_t i = 0; i + 2 < batch.shadowIndices.size(); i += 3) {
        uint16_t a = batch.shadowIndices[i], b = batch.shadowIndices[i + 1], c = batch.shadowIndices[i + 2];
        glm::vec2 ab = flat[b] - flat[a], ac = flat[c] - flat[a];
        // The sign of the flattened area tells which way a triangle faces; those seen edge-on have
        // none and are dropped too.
        if (ab.x * ac.y - ab.y * ac.x <= 0) continue;
        footprint.indices.insert(footprint.indices.end(), {a, b, c});
    }
}

void ShapeBatches::GatherRenderers(const FrameView& view, std::span<MeshRenderer* const> renderers,
                                   const GroundShadows& shadows, const Lighting& lighting, RenderStats& stats) {
    glm::vec3 sun = GetSunDirection(lighting);
    float pixelsPerUnit = GetPixelsPerUnit(view);
    for (MeshRenderer* renderer : renderers) {
        const glm::mat4& world = renderer->GetTransform().GetLocalToWorld();
        glm::vec3 centre(world[3]);
        // The longest axis of the matrix, so a shape stretched along one axis still fits inside
        // its radius. The root is taken once, after comparing the squares.
        float scale = std::sqrt(std::max({glm::dot(glm::vec3(world[0]), glm::vec3(world[0])),
                                          glm::dot(glm::vec3(world[1]), glm::vec3(world[1])),
                                          glm::dot(glm::vec3(world[2]), glm::vec3(world[2]))}));
        // Every round shape is half a unit round before scaling.
        Batch& batch = GetBatch(renderer->GetShape(), 0.5f * scale * pixelsPerUnit);
        float radius = batch.boundingRadius * scale;

        glm::vec3 offset = centre - view.cameraPosition;
        float depth = glm::dot(offset, view.cameraForward);
        // Tests a bounding sphere against the camera's box, along the camera's own axes. With a
        // half width of 8 and a radius of 1, a centre 8.9 to the side passes and one at 9.1 does
        // not.
        bool visible = std::abs(glm::dot(offset, view.cameraRight)) <= view.halfExtents.x + radius &&
                       std::abs(glm::dot(offset, view.cameraUp)) <= view.halfExtents.y + radius &&
                       depth >= view.nearPlane - radius && depth <= view.farPlane + radius;
        // Each axis adds its share of world height to the centre. A unit box rolled by 45 degrees
        // reaches about 0.354 + 0.354 = 0.707 above its centre, not 0.5.
        float top = centre.y + std::abs(world[0].y) * batch.halfExtents.x + std::abs(world[1].y) * batch.halfExtents.y +
                    std::abs(world[2].y) * batch.halfExtents.z;
        // Judged apart from visibility, because a shape outside the view can still throw its
        // shadow into it.
        bool casts = renderer->IsCastingShadows() && top > FlatOnGround && shadows.CanShade(centre, radius, sun);
        if (!visible && !casts) {
            ++stats.shapesCulled;
            continue;
        }
        const Material& material = *renderer->GetSharedMaterial();
        // The matrix is stored by columns, so each row picks one component from all four; the last
        // entry is the translation. The shader then places a point with three dot products.
        Instance instance{
            .rows = {{world[0][0], world[1][0], world[2][0], world[3][0]},
                     {world[0][1], world[1][1], world[2][1], world[3][1]},
                     {world[0][2], world[1][2], world[2][2], world[3][2]}},
            .color = PackColor(material.GetColor()),
            .outlineColor = PackColor(material.GetOutlineColor()),
            .outlineWidth = material.GetOutlineWidth(),
            .unused = 0,
        };
        if (casts) {
            AddCaster(*renderer, batch, instance, sun);
            ++stats.shadowCasters;
        }
        if (!visible) {
            // Casters outside the view count as culled as well, so drawn and culled together add
            // up to the number of renderers.
            ++stats.shapesCulled;
            continue;
        }
        ++stats.shapesDrawn;
        (instance.outlineWidth > 0 ? batch.outlined : batch.plain).push_back(instance);
    }
}

void ShapeBatches::GatherParticles(std::span<ParticleSystem* const> particleSystems, float pixelsPerUnit,
                                   RenderStats& stats) {
    // Mesh particles join the plain instances with no visibility test, no shadow and no outline.
    // Quads are passed over, since they are not meshes.
    for (const ParticleSystem* system : particleSystems) {
        if (system->GetShape() == ParticleShape::Quad) continue;
        MeshShape shape = GetMeshShape(system->GetShape());
        for (const ParticleSystem::Particle& particle : system->GetParticles()) {
            ParticleSystem::ParticleLook look = system->GetLook(particle);
            Batch& batch = GetBatch(shape, 0.5f * look.size * pixelsPerUnit);
            glm::mat3 turn = glm::mat3_cast(look.rotation) * look.size;
            const glm::vec3& at = particle.position;
            batch.plain.push_back({
                .rows = {{turn[0][0], turn[1][0], turn[2][0], at.x},
                         {turn[0][1], turn[1][1], turn[2][1], at.y},
                         {turn[0][2], turn[1][2], turn[2][2], at.z}},
                .color = PackColor(look.color),
                .outlineColor = 0,
                .outlineWidth = 0,
                .unused = 0,
            });
            ++stats.particles;
        }
    }
}

// A radius of exactly 8 pixels still gets the full mesh. At 108 pixels a unit, a sphere of scale 1
// has a radius of 54 and takes it, while one of scale 0.1 has 5.4 and takes the coarse one.
ShapeBatches::Batch& ShapeBatches::GetBatch(MeshShape shape, float radiusPixels) {
    auto index = static_cast<size_t>(shape);
    return _batches[radiusPixels < CoarseRadiusPixels ? index + MeshShapeCount : index];
}

void ShapeBatches::Upload() {
    for (Batch& batch : _batches) {
        // Outlined instances must go first: `DrawBatches` picks them out by count alone.
        UploadInstances(batch.litBuffer, batch.litCapacity, std::as_bytes(std::span(batch.outlined)),
                        std::as_bytes(std::span(batch.plain)));
    }
    // Old contents may stay in the buffers, since `DrawCasters` returns on the same test.
    if (_casterIndices.empty()) return;
    // Bound first because the index buffer binding made below belongs to the bound vertex array
    // and would otherwise change another one.
    glBindVertexArray(_casterArray);
    UploadInstances(_casterVertexBuffer, _casterVertexCapacity, std::as_bytes(std::span(_casterVertices)), {});
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _casterIndexBuffer);
    size_t indexBytes = _casterIndices.size() * sizeof(uint32_t);
    if (indexBytes > _casterIndexCapacity) _casterIndexCapacity = std::max(indexBytes, _casterIndexCapacity * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_casterIndexCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), _casterIndices.data());
    glBindVertexArray(0);
}

void ShapeBatches::DrawCasters(RenderStats& stats) {
    if (_casterIndices.empty()) return;
    _caster->Use();
    glUniform4fv(_caster->GetUniform("uGroundToMask"), 1, &_groundToMask[0]);
    glBindVertexArray(_casterArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_casterIndices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    glBindVertexArray(0);
}

void ShapeBatches::DrawLit(const FrameView& view, const GroundShadows& shadows, const Lighting& lighting,
                           RenderStats& stats) {
    _lit->Use();
    glUniformMatrix4fv(_lit->GetUniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glm::vec3 toSun = -GetSunDirection(lighting);
    glUniform3f(_lit->GetUniform("uToSun"), toSun.x, toSun.y, toSun.z);
    glUniform3fv(_lit->GetUniform("uSunColor"), 1, &lighting.sunColor[0]);
    glUniform3fv(_lit->GetUniform("uSkyColor"), 1, &lighting.skyColor[0]);
    glUniform3fv(_lit->GetUniform("uGroundColor"), 1, &lighting.groundColor[0]);
    // The shader turns world x and z into mask coordinates with this region, so it must be the one
    // the casters were gathered with. The shadow also fades out between the ground and 0.15 units
    // up, which keeps it off the upper parts of shapes.
    const glm::vec4& region = shadows.GetRegion();
    glUniform4f(_lit->GetUniform("uShadowRegion"), region.x, region.y, region.z, region.w);
    // Above 1 the sun's share could turn negative in full shadow.
    glUniform1f(_lit->GetUniform("uShadowStrength"), std::clamp(lighting.shadowStrength, 0.0f, 1.0f));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows.GetMask());
    glUniform1i(_lit->GetUniform("uShadow"), 0);
    DrawBatches(false, stats);
}

void ShapeBatches::DrawOutlines(const FrameView& view, RenderStats& stats) {
    _outline->Use();
    glUniformMatrix4fv(_outline->GetUniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    // The shader moves a vertex by width * 0.1 * scale pixels, and clip space is 2 wide across the
    // viewport. A width of 30 at a scale of 2 is 6 pixels, or 0.01 of clip space when the viewport
    // is 1200 wide; multiplying by w makes up for the later division.
    glUniform2f(_outline->GetUniform("uViewportSize"), static_cast<float>(view.cameraViewport.z),
                static_cast<float>(view.cameraViewport.w));
    glUniform1f(_outline->GetUniform("uPixelScale"), view.pixelScale);
    DrawBatches(true, stats);
}

void ShapeBatches::DrawBatches(bool outlinedOnly, RenderStats& stats) {
    for (Batch& batch : _batches) {
        // With 3 outlined and 5 plain instances the lit pass draws 8 and the outline pass the
        // first 3. Empty batches cost no draw call.
        size_t count = batch.outlined.size() + (outlinedOnly ? 0 : batch.plain.size());
        if (count == 0) continue;
        glBindVertexArray(batch.litArray);
        glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(count));
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
}

}  // namespace Engine
