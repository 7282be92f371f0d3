#include "engine/render/ShapeBatches.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <GLES3/gl3.h>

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

// Flattens the shape onto the ground along the sun, in the mask's space.
const char* const CasterVertex = R"(
uniform vec3 uSunDirection;
uniform vec4 uShadowRegion;
void main() {
    vec3 world = ToWorld(aPosition);
    world.y = max(world.y, 0.0);
    vec3 ground = world - uSunDirection * (world.y / uSunDirection.y);
    vec2 uv = (ground.xz - uShadowRegion.xy) / uShadowRegion.zw;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const CasterFragment = R"(
precision mediump float;
out vec4 outColor;
void main() {
    outColor = vec4(1.0);
}
)";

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
    if (sun.y > -MinSunDescent)
        sun = glm::normalize(glm::vec3(sun.x, 0, sun.z) * 0.98f + glm::vec3(0, -MinSunDescent, 0));
    return sun;
}

void PointInstanceAttributes(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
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
      _caster(std::make_unique<GlProgram>("shadow caster", std::initializer_list{Version, ShapeInputs, CasterVertex},
                                          std::initializer_list{Version, CasterFragment})) {
    for (int i = 0; i < MeshShapeCount; ++i) {
        auto shape = static_cast<MeshShape>(i);
        Batch& batch = _batches[static_cast<size_t>(i)];
        ShapeMesh mesh = ShapeMesh::Build(shape);
        ShapeMesh shadowMesh = ShapeMesh::Build(shape, ShadowShapeDetail);
        shadowMesh.WeldPositions();
        batch.indexCount = static_cast<int>(mesh.indices.size());
        batch.shadowIndexCount = static_cast<int>(shadowMesh.indices.size());
        batch.boundingRadius = mesh.boundingRadius;
        batch.halfExtents = GetHalfExtents(shape);
        GLuint buffers[6];
        glGenBuffers(6, buffers);
        batch.vertexBuffer = buffers[0];
        batch.indexBuffer = buffers[1];
        batch.shadowVertexBuffer = buffers[2];
        batch.shadowIndexBuffer = buffers[3];
        batch.litBuffer = buffers[4];
        batch.casterBuffer = buffers[5];
        GLuint arrays[2];
        glGenVertexArrays(2, arrays);
        batch.litArray = arrays[0];
        batch.casterArray = arrays[1];
        glBindVertexArray(batch.litArray);
        UploadMesh(mesh, batch.vertexBuffer, batch.indexBuffer);
        PointInstanceAttributes(batch.litBuffer);
        glBindVertexArray(batch.casterArray);
        UploadMesh(shadowMesh, batch.shadowVertexBuffer, batch.shadowIndexBuffer);
        PointInstanceAttributes(batch.casterBuffer);
        glBindVertexArray(0);
    }
}

ShapeBatches::~ShapeBatches() {
    for (Batch& batch : _batches) {
        GLuint buffers[6] = {batch.vertexBuffer,      batch.indexBuffer, batch.shadowVertexBuffer,
                             batch.shadowIndexBuffer, batch.litBuffer,   batch.casterBuffer};
        glDeleteBuffers(6, buffers);
        GLuint arrays[2] = {batch.litArray, batch.casterArray};
        glDeleteVertexArrays(2, arrays);
    }
}

void ShapeBatches::Gather(const FrameView& view, std::span<MeshRenderer* const> renderers,
                          std::span<ParticleSystem* const> particleSystems, const GroundShadows& shadows,
                          const Lighting& lighting, RenderStats& stats) {
    for (Batch& batch : _batches) {
        batch.outlined.clear();
        batch.plain.clear();
        batch.casters.clear();
    }
    GatherRenderers(view, renderers, shadows, lighting, stats);
    GatherParticles(particleSystems, stats);
}

void ShapeBatches::GatherRenderers(const FrameView& view, std::span<MeshRenderer* const> renderers,
                                   const GroundShadows& shadows, const Lighting& lighting, RenderStats& stats) {
    glm::vec3 sun = GetSunDirection(lighting);
    for (const MeshRenderer* renderer : renderers) {
        Batch& batch = _batches[static_cast<size_t>(renderer->GetShape())];
        const glm::mat4& world = renderer->GetTransform().GetLocalToWorld();
        glm::vec3 centre(world[3]);
        float scale = std::sqrt(std::max({glm::dot(glm::vec3(world[0]), glm::vec3(world[0])),
                                          glm::dot(glm::vec3(world[1]), glm::vec3(world[1])),
                                          glm::dot(glm::vec3(world[2]), glm::vec3(world[2]))}));
        float radius = batch.boundingRadius * scale;

        glm::vec3 offset = centre - view.cameraPosition;
        float depth = glm::dot(offset, view.cameraForward);
        bool visible = std::abs(glm::dot(offset, view.cameraRight)) <= view.halfExtents.x + radius &&
                       std::abs(glm::dot(offset, view.cameraUp)) <= view.halfExtents.y + radius &&
                       depth >= view.nearPlane - radius && depth <= view.farPlane + radius;
        float top = centre.y + std::abs(world[0].y) * batch.halfExtents.x + std::abs(world[1].y) * batch.halfExtents.y +
                    std::abs(world[2].y) * batch.halfExtents.z;
        bool casts = renderer->IsCastingShadows() && top > FlatOnGround && shadows.CanShade(centre, radius, sun);
        if (!visible && !casts) {
            ++stats.shapesCulled;
            continue;
        }
        const Material& material = *renderer->GetSharedMaterial();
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
            batch.casters.push_back(instance);
            ++stats.shadowCasters;
        }
        if (!visible) {
            ++stats.shapesCulled;
            continue;
        }
        ++stats.shapesDrawn;
        (instance.outlineWidth > 0 ? batch.outlined : batch.plain).push_back(instance);
    }
}

void ShapeBatches::GatherParticles(std::span<ParticleSystem* const> particleSystems, RenderStats& stats) {
    for (const ParticleSystem* system : particleSystems) {
        if (system->GetShape() == ParticleShape::Quad) continue;
        Batch& batch = _batches[static_cast<size_t>(GetMeshShape(system->GetShape()))];
        for (const ParticleSystem::Particle& particle : system->GetParticles()) {
            ParticleSystem::ParticleLook look = system->GetLook(particle);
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

void ShapeBatches::Upload() {
    for (Batch& batch : _batches) {
        UploadInstances(batch.litBuffer, batch.litCapacity, std::as_bytes(std::span(batch.outlined)),
                        std::as_bytes(std::span(batch.plain)));
        if (!batch.casters.empty()) {
            UploadInstances(batch.casterBuffer, batch.casterCapacity, std::as_bytes(std::span(batch.casters)), {});
        }
    }
}

void ShapeBatches::DrawCasters(const GroundShadows& shadows, const Lighting& lighting, RenderStats& stats) {
    _caster->Use();
    glm::vec3 sun = GetSunDirection(lighting);
    glUniform3f(_caster->GetUniform("uSunDirection"), sun.x, sun.y, sun.z);
    const glm::vec4& region = shadows.GetRegion();
    glUniform4f(_caster->GetUniform("uShadowRegion"), region.x, region.y, region.z, region.w);
    for (Batch& batch : _batches) {
        if (batch.casters.empty()) continue;
        glBindVertexArray(batch.casterArray);
        glDrawElementsInstanced(GL_TRIANGLES, batch.shadowIndexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(batch.casters.size()));
        ++stats.drawCalls;
    }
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
    const glm::vec4& region = shadows.GetRegion();
    glUniform4f(_lit->GetUniform("uShadowRegion"), region.x, region.y, region.z, region.w);
    glUniform1f(_lit->GetUniform("uShadowStrength"), std::clamp(lighting.shadowStrength, 0.0f, 1.0f));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows.GetMask());
    glUniform1i(_lit->GetUniform("uShadow"), 0);
    DrawBatches(false, stats);
}

void ShapeBatches::DrawOutlines(const FrameView& view, RenderStats& stats) {
    _outline->Use();
    glUniformMatrix4fv(_outline->GetUniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform2f(_outline->GetUniform("uViewportSize"), static_cast<float>(view.cameraViewport.z),
                static_cast<float>(view.cameraViewport.w));
    glUniform1f(_outline->GetUniform("uPixelScale"), view.pixelScale);
    DrawBatches(true, stats);
}

void ShapeBatches::DrawBatches(bool outlinedOnly, RenderStats& stats) {
    for (Batch& batch : _batches) {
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
