#pragma once

#include <memory>

#include <glm/glm.hpp>

// The soft shadows on the ground (y = 0). Each frame the casters are flattened onto the ground along the sun into a
// coverage mask over the stretch of ground the camera sees; the mask is blurred, and the lit pass darkens what lies
// on the ground where the mask is set. Overlapping shadows only cover the mask again, so they never darken twice,
// and a shape's own faces stay lit as they rise above the ground.
namespace Engine {

class GlProgram;
struct FrameView;
struct Lighting;
struct RenderStats;

class GroundShadows {
public:
    // The mask's size in texels: coarse, since it is blurred anyway.
    static constexpr glm::ivec2 MaskSize{128, 256};

    GroundShadows();
    ~GroundShadows();
    GroundShadows(const GroundShadows&) = delete;
    GroundShadows& operator=(const GroundShadows&) = delete;

    // The ground the camera sees, with a margin for the blur: min x, min z, size x, size z.
    void PlaceOver(const FrameView& view, const Lighting& lighting);
    [[nodiscard]] const glm::vec4& GetRegion() const { return _region; }
    // Whether a shadow of a sphere at `centre` could fall in the region.
    [[nodiscard]] bool CanShade(const glm::vec3& centre, float radius, const glm::vec3& sunDirection) const;

    // Casters draw between these two, with the mask bound as the target.
    void BeginCasters();
    void EndCasters(const Lighting& lighting, RenderStats& stats);
    [[nodiscard]] unsigned GetMask() const { return _mask; }

private:
    void Blur(unsigned source, unsigned target, glm::vec2 step, RenderStats& stats);

    std::unique_ptr<GlProgram> _blur;
    unsigned _mask = 0;
    unsigned _blurred = 0;  // the half-blurred mask, between the two passes
    unsigned _maskTarget = 0;
    unsigned _blurredTarget = 0;
    unsigned _emptyArray = 0;  // the blur's triangle is made in its shader
    glm::vec4 _region{0, 0, 1, 1};
};

}  // namespace Engine
