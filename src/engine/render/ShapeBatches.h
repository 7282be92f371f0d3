#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshShape.h"

// The lit shapes: one batch a mesh, whose instances carry their transform, colour and outline, so the world draws in
// a few instanced calls however many shapes it holds. Each frame `Gather` culls the renderers against the camera
// (and the casters against the shadowed ground) and fills the batches; the draws then read what it gathered.
// Outlined instances come first in a batch, so the outline pass draws just them. Shaped particles join the batches
// as unoutlined instances that cast no shadow.
namespace Engine {

class GlProgram;
class GroundShadows;
class MeshRenderer;
class ParticleSystem;
struct FrameView;
struct Lighting;
struct RenderStats;

class ShapeBatches {
public:
    ShapeBatches();
    ~ShapeBatches();
    ShapeBatches(const ShapeBatches&) = delete;
    ShapeBatches& operator=(const ShapeBatches&) = delete;

    void Gather(const FrameView& view, std::span<MeshRenderer* const> renderers,
                std::span<ParticleSystem* const> particleSystems, const GroundShadows& shadows,
                const Lighting& lighting, RenderStats& stats);
    void Upload();
    void DrawCasters(const GroundShadows& shadows, const Lighting& lighting, RenderStats& stats);
    void DrawLit(const FrameView& view, const GroundShadows& shadows, const Lighting& lighting, RenderStats& stats);
    void DrawOutlines(const FrameView& view, RenderStats& stats);

private:
    // 64 bytes: an affine transform's three rows, then the look.
    struct Instance {
        glm::vec4 rows[3];
        uint32_t color;
        uint32_t outlineColor;
        float outlineWidth;
        float unused;
    };
    struct Batch {
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        unsigned shadowVertexBuffer = 0;  // a coarser mesh for the casters
        unsigned shadowIndexBuffer = 0;
        unsigned litBuffer = 0;
        unsigned casterBuffer = 0;
        unsigned litArray = 0;
        unsigned casterArray = 0;
        int indexCount = 0;
        int shadowIndexCount = 0;
        float boundingRadius = 0;
        glm::vec3 halfExtents{0.5f};
        size_t litCapacity = 0;
        size_t casterCapacity = 0;
        std::vector<Instance> outlined;
        std::vector<Instance> plain;
        std::vector<Instance> casters;
    };

    void GatherRenderers(const FrameView& view, std::span<MeshRenderer* const> renderers, const GroundShadows& shadows,
                         const Lighting& lighting, RenderStats& stats);
    void GatherParticles(std::span<ParticleSystem* const> particleSystems, RenderStats& stats);
    void DrawBatches(bool outlinedOnly, RenderStats& stats);

    std::array<Batch, MeshShapeCount> _batches;
    std::unique_ptr<GlProgram> _lit;
    std::unique_ptr<GlProgram> _outline;
    std::unique_ptr<GlProgram> _caster;
};

}  // namespace Engine
