/*
 * Draws the particles of the systems whose shape is Quad as camera-facing squares with soft round
 * edges, in one instanced call. Gather rebuilds the instance list from the particles as they are
 * now, and Draw uploads and draws that list, so Gather has to come first in a frame. One buffer
 * holds the four corners that the quads share, the other a position, size and packed colour for
 * each particle.
 */
#include "engine/render/ParticleQuads.h"

#include <algorithm>
#include <cstdint>

#include <GLES3/gl3.h>

#include "engine/render/FrameView.h"
#include "engine/render/GlProgram.h"
#include "engine/render/PackedColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderStats.h"

namespace Engine {
namespace {

// Corners run from -0.5 to 0.5, so `aCentre.w` is the quad's full width. Doubling them for
// `vCorner` puts the edges at distance 1 from the middle.
const char* const QuadVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentre;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCentre.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aCentre.w;
    vCorner = aCorner * 2.0;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Full strength out to 0.55, then fading to nothing at 1, so the quad's corners, at about 1.41,
// stay clear. The colour is multiplied by alpha to suit the GL_ONE blend in Draw.
const char* const QuadFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 outColor;
void main() {
    float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, length(vCorner)));
    outColor = vec4(vColor.rgb * alpha, alpha);
}
)";

// In triangle strip order: the two lower corners, then the two upper ones.
constexpr float Corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};

}  // namespace

ParticleQuads::ParticleQuads()
    : _program(std::make_unique<GlProgram>("particle", std::initializer_list{QuadVertex},
                                           std::initializer_list{QuadFragment})) {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    _cornerBuffer = buffers[0];
    _instanceBuffer = buffers[1];
    glGenVertexArrays(1, &_array);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Corners), Corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
    glEnableVertexAttribArray(1);
    // Reads position and size together as one vec4, so `size` has to stay directly after
    // `position` in Instance.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    // Advances once per quad instead of once per corner.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    // Normalised, so bytes 0 to 255 arrive as 0 to 1, the reverse of PackColor.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
}

ParticleQuads::~ParticleQuads() {
    GLuint buffers[2] = {_cornerBuffer, _instanceBuffer};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &_array);
}

void ParticleQuads::Gather(std::span<ParticleSystem* const> particleSystems, RenderStats& stats) {
    _instances.clear();
    for (const ParticleSystem* system : particleSystems) {
        if (system->GetShape() != ParticleShape::Quad) continue;
        for (const ParticleSystem::Particle& particle : system->GetParticles()) {
            ParticleSystem::ParticleLook look = system->GetLook(particle);
            _instances.push_back({particle.position, look.size, PackColor(look.color)});
        }
    }
    stats.particles += static_cast<int>(_instances.size());
}

void ParticleQuads::Draw(const FrameView& view, RenderStats& stats) {
    if (_instances.empty()) return;
    size_t size = _instances.size() * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // At least doubles, so a slowly rising count does not need a new size each frame: needing 1100
    // bytes with 1000 at hand gives 2000.
    if (size > _capacity) _capacity = std::max(size, _capacity * 2);
    // Fresh storage each frame lets the upload go ahead while the GPU may still read the last one.
    // The buffer's name stays the same, so the vertex array still points to it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(size), _instances.data());

    _program->Use();
    glUniformMatrix4fv(_program->GetUniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(_program->GetUniform("uRight"), 1, &view.cameraRight[0]);
    glUniform3fv(_program->GetUniform("uUp"), 1, &view.cameraUp[0]);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_array);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_instances.size()));
    ++stats.drawCalls;
    glBindVertexArray(0);
    // The depth mask also governs glClear, so leaving it off would stop a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace Engine
