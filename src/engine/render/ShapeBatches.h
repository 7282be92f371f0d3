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
// Shapes small on screen draw from a coarser mesh of their own batch. Outlined instances come first in a batch, so the
// outline pass draws just them. Shaped particles join the batches as unoutlined instances that cast no shadow. The
// casters are flattened onto the ground here rather than by the driver, which lets the half of each hull that faces
// one way be dropped (the other half covers its shadow) and all of them draw as one plain list of triangles; each
// renderer keeps its flattened footprint (see `CasterFootprint`), so only the shapes that moved are flattened again.
namespace Engine {

class GlProgram;
class GroundShadows;
struct CasterFootprint;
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
    void DrawCasters(RenderStats& stats);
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
        unsigned litBuffer = 0;
        unsigned litArray = 0;
        int indexCount = 0;
        float boundingRadius = 0;
        glm::vec3 halfExtents{0.5f};
        size_t litCapacity = 0;
        std::vector<glm::vec3> shadowPositions;  // a coarser, welded mesh for the casters
        std::vector<uint16_t> shadowIndices;
        bool isConvex = true;  // so that its shadow is the outline of its flattened corners
        std::vector<Instance> outlined;
        std::vector<Instance> plain;
    };

    void GatherRenderers(const FrameView& view, std::span<MeshRenderer* const> renderers, const GroundShadows& shadows,
                         const Lighting& lighting, RenderStats& stats);
    void GatherParticles(std::span<ParticleSystem* const> particleSystems, float pixelsPerUnit, RenderStats& stats);
    // Adds the renderer's shadow to the frame's casters, flattening it again only when it has moved.
    void AddCaster(MeshRenderer& renderer, const Batch& batch, const Instance& instance, const glm::vec3& sun);
    void Flatten(const Batch& batch, const Instance& instance, const glm::vec3& sun, CasterFootprint& footprint);
    void DrawBatches(bool outlinedOnly, RenderStats& stats);
    [[nodiscard]] Batch& GetBatch(MeshShape shape, float radiusPixels);

    // Each shape's batch at full detail, then each one's coarse batch.
    std::array<Batch, 2 * MeshShapeCount> _batches;
    std::unique_ptr<GlProgram> _lit;
    std::unique_ptr<GlProgram> _outline;
    std::unique_ptr<GlProgram> _caster;
    // Every caster's footprint on the ground, gathered each frame, and how ground x and z map into the mask.
    std::vector<glm::vec2> _casterVertices;
    std::vector<uint32_t> _casterIndices;
    glm::vec4 _groundToMask{1, 1, 0, 0};
    std::vector<glm::vec2> _sortedPoints;  // room to work in while flattening
    unsigned _casterVertexBuffer = 0;
    unsigned _casterIndexBuffer = 0;
    unsigned _casterArray = 0;
    size_t _casterVertexCapacity = 0;
    size_t _casterIndexCapacity = 0;
};

}  // namespace Engine
