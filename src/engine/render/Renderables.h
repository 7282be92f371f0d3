#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"

// What the world pass draws: every active and enabled mesh renderer and particle system, in the order they became
// active (a removal moves the last one into the gap). Each component adds and removes itself. Being an application
// static (`Renderables::Get()`), it also steps the particle systems, in `FramePhase::Animation`, whether or not a
// renderer exists, so the game runs the same with drawing switched off. The particles draw their random numbers from
// a generator of their own, so effects never shift the game's sequence.
namespace Engine {

class MeshRenderer;
class ParticleSystem;

class Renderables {
public:
    Renderables();
    ~Renderables();
    Renderables(const Renderables&) = delete;
    Renderables& operator=(const Renderables&) = delete;

    [[nodiscard]] static Renderables& Get();

    [[nodiscard]] std::span<MeshRenderer* const> GetMeshRenderers() const { return _meshRenderers; }
    [[nodiscard]] std::span<ParticleSystem* const> GetParticleSystems() const { return _particleSystems; }
    [[nodiscard]] Random& GetParticleRandom() { return _particleRandom; }

private:
    friend class MeshRenderer;
    friend class ParticleSystem;

    // Each component keeps its place in the list, so removing it is quick.
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void StepParticles();

    std::vector<MeshRenderer*> _meshRenderers;
    std::vector<ParticleSystem*> _particleSystems;
    std::vector<ParticleSystem*> _finished;  // kept between frames so that stepping does not allocate
    Random _particleRandom;
    int _frameCallback = 0;
};

}  // namespace Engine
