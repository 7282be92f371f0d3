#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

// The particles drawn as soft round quads that face the camera: all of every system in one instanced call, blended
// over the lit world (premultiplied alpha), depth-tested but leaving the depth alone so they never cut each other.
namespace Engine {

class GlProgram;
class ParticleSystem;
struct FrameView;
struct RenderStats;

class ParticleQuads {
public:
    ParticleQuads();
    ~ParticleQuads();
    ParticleQuads(const ParticleQuads&) = delete;
    ParticleQuads& operator=(const ParticleQuads&) = delete;

    void Gather(std::span<ParticleSystem* const> particleSystems, RenderStats& stats);
    void Draw(const FrameView& view, RenderStats& stats);

private:
    struct Instance {
        glm::vec3 position;
        float size;
        uint32_t color;
    };

    std::unique_ptr<GlProgram> _program;
    unsigned _cornerBuffer = 0;
    unsigned _instanceBuffer = 0;
    unsigned _array = 0;
    size_t _capacity = 0;
    std::vector<Instance> _instances;
};

}  // namespace Engine
