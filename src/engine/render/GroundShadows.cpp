/*
 * Builds a blurred mask of the shadows on the plane y = 0. PlaceOver has to come first in a frame,
 * since it sets the region that CanShade tests against and EndCasters scales the blur by.
 * BeginCasters then clears the mask and leaves it bound for the casters, and EndCasters blurs it
 * into a second texture and back, so GetMask gives the finished result. The framebuffer, the
 * viewport and the disabled tests are left as they are, so whatever draws next sets its own.
 */
#include "engine/render/GroundShadows.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/render/FrameView.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderStats.h"

namespace Engine {
namespace {

// Below this the camera barely looks down: shadows then cover a fixed stretch around it.
constexpr float MinDownwardLook = 0.05f;
// Half the side of a square around the camera: 60 by 60 units before the margin.
constexpr float FallbackReach = 30.0f;
// Room beyond the seen ground for shadows whose casters stand just outside it, in world units.
constexpr float RegionMargin = 1.0f;
// Has to agree with the loop and the five weights in the shader below.
constexpr int BlurTaps = 4;  // on each side

// Vertices 0, 1 and 2 get the corners (0, 0), (2, 0) and (0, 2), which land at (-1, -1), (3, -1)
// and (-1, 3): one triangle that covers the whole target, with the rest clipped away.
const char* const BlurVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Gaussian weights for taps 0..4, summing to 1 over both sides.
const char* const BlurFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vUv;
out vec4 outColor;
void main() {
    const float weights[5] = float[5](0.2042, 0.1802, 0.1238, 0.0663, 0.0276);
    float sum = texture(uSource, vUv).r * weights[0];
    for (int i = 1; i < 5; ++i) {
        vec2 offset = uStep * float(i);
        sum += (texture(uSource, vUv + offset).r + texture(uSource, vUv - offset).r) * weights[i];
    }
    outColor = vec4(sum, 0.0, 0.0, 1.0);
}
)";

// The filter has to be set because GL's default for shrinking expects mipmaps, and without them
// the texture would be incomplete. Clamping keeps blur taps beyond an edge from wrapping round to
// the opposite side.
void MakeMask(GLuint& texture, GLuint& target) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GroundShadows::MaskSize.x, GroundShadows::MaskSize.y, 0, GL_RED,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

GroundShadows::GroundShadows()
    : _blur(std::make_unique<GlProgram>("shadow blur", std::initializer_list{BlurVertex},
                                        std::initializer_list{BlurFragment})) {
    MakeMask(_mask, _maskTarget);
    MakeMask(_blurred, _blurredTarget);
    glGenVertexArrays(1, &_emptyArray);
}

GroundShadows::~GroundShadows() {
    glDeleteFramebuffers(1, &_maskTarget);
    glDeleteFramebuffers(1, &_blurredTarget);
    glDeleteTextures(1, &_mask);
    glDeleteTextures(1, &_blurred);
    glDeleteVertexArrays(1, &_emptyArray);
}

void GroundShadows::PlaceOver(const FrameView& view, const Lighting& lighting) {
    glm::vec2 low(view.cameraPosition.x - FallbackReach, view.cameraPosition.z - FallbackReach);
    glm::vec2 high(view.cameraPosition.x + FallbackReach, view.cameraPosition.z + FallbackReach);
    if (view.cameraForward.y < -MinDownwardLook) {
        // Where the rays through the view's corners meet the ground.
        low = glm::vec2(INFINITY);
        high = glm::vec2(-INFINITY);
        for (float x : {-1.0f, 1.0f}) {
            for (float y : {-1.0f, 1.0f}) {
                // The four rays differ only in where they start and share one direction, as in an
                // orthographic view.
                glm::vec3 start = view.cameraPosition + view.cameraRight * (x * view.halfExtents.x) +
                                  view.cameraUp * (y * view.halfExtents.y);
                // From height 10 with a forward y of -0.5 the ray runs 20 units. The check above
                // keeps the divisor away from zero.
                glm::vec3 ground = start - view.cameraForward * (start.y / view.cameraForward.y);
                low = glm::min(low, glm::vec2(ground.x, ground.z));
                high = glm::max(high, glm::vec2(ground.x, ground.z));
            }
        }
    }
    // A softness of 0.22 gives a margin of 1.44 on each side.
    float margin = RegionMargin + lighting.shadowSoftness * 2;
    _region = {low - margin, high - low + 2 * margin};
}

bool GroundShadows::CanShade(const glm::vec3& centre, float radius, const glm::vec3& sunDirection) const {
    // A level or rising sun is treated as slightly falling, which avoids a division by zero below.
    float down = std::min(sunDirection.y, -MinDownwardLook);
    // Since `down` is negative, this moves the centre along the sunlight: for the sun (0.5, -1, 0)
    // and height 2 the shadow lies 1 unit further along x. A centre below the ground is not moved.
    glm::vec3 ground = centre - sunDirection * (std::max(centre.y, 0.0f) / down);
    float slant = glm::length(glm::vec2(sunDirection.x, sunDirection.z)) / -down;
    // A generous bound in both directions, as the shadow stretches only along the sun: radius 1
    // and slant 0.5 reach 1.5.
    float reach = radius * (1 + slant);
    return ground.x + reach >= _region.x && ground.x - reach <= _region.x + _region.z &&
           ground.z + reach >= _region.y && ground.z - reach <= _region.y + _region.w;
}

void GroundShadows::BeginCasters() {
    glBindFramebuffer(GL_FRAMEBUFFER, _maskTarget);
    glViewport(0, 0, MaskSize.x, MaskSize.y);
    // Clearing obeys the scissor test, so a leftover scissor would keep part of the last frame's
    // mask.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GroundShadows::EndCasters(const Lighting& lighting, RenderStats& stats) {
    // The blur spreads over the softness: its outermost tap is that far out.
    glm::vec2 texelsPerUnit = glm::vec2(MaskSize) / glm::vec2(_region.z, _region.w);
    // Worked out for each axis, as the region and the mask differ in proportion. A region 32 units
    // wide has 4 texels per unit, so a softness of 0.22 is 0.88 texels, or 0.22 of a texel per
    // tap.
    glm::vec2 reach = lighting.shadowSoftness * texelsPerUnit / static_cast<float>(BlurTaps);
    glm::vec2 step = reach / glm::vec2(MaskSize);
    // Two textures are needed because GL leaves reading a texture while drawing into it undefined.
    Blur(_mask, _blurredTarget, {step.x, 0}, stats);
    Blur(_blurred, _maskTarget, {0, step.y}, stats);
}

// Sets neither viewport nor blending but relies on what BeginCasters left, so the casters drawn in
// between must not change them for good.
void GroundShadows::Blur(unsigned source, unsigned target, glm::vec2 step, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    _blur->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glUniform1i(_blur->GetUniform("uSource"), 0);
    glUniform2f(_blur->GetUniform("uStep"), step.x, step.y);
    // Without attributes in the bound array, the draw does not depend on the vertex layout used
    // before it.
    glBindVertexArray(_emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

}  // namespace Engine
