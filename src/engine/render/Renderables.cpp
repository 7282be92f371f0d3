/*
 * Keeps the lists of components to draw and steps the particle systems once a frame. Components
 * and registry point at each other: adding sets a component's registry and its index in the list,
 * and removal uses that index and clears the registry. The lists own nothing.
 */
#include "engine/render/Renderables.h"

#include "engine/app/Application.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

Renderables::Renderables() {
    _frameCallback = Application::Get().AddFrameCallback(FramePhase::Animation, [this] { StepParticles(); });
}

Renderables::~Renderables() {
    if (Application* application = Application::TryGet()) application->RemoveFrameCallback(_frameCallback);
    // Components may outlive the registry; cleared pointers keep them from reaching for it
    // afterwards.
    for (MeshRenderer* renderer : _meshRenderers) renderer->_registry = nullptr;
    for (ParticleSystem* system : _particleSystems) system->_registry = nullptr;
}

Renderables& Renderables::Get() {
    return Application::Get().GetStatic<Renderables>();
}

namespace {

template <class T>
void AddTo(std::vector<T*>& list, T& item, size_t& index) {
    index = list.size();
    list.push_back(&item);
}

// Moves the last item into the gap.
template <class T>
void RemoveAt(std::vector<T*>& list, size_t index, size_t T::* indexMember) {
    // Taking A from [A, B, C] gives [C, B] with C's index set to 0. When the item is itself the
    // last, it is copied onto itself and popped.
    list[index] = list.back();
    list[index]->*indexMember = index;
    list.pop_back();
}

}  // namespace

void Renderables::Add(MeshRenderer& renderer) {
    renderer._registry = this;
    AddTo(_meshRenderers, renderer, renderer._registryIndex);
}

void Renderables::Remove(MeshRenderer& renderer) {
    RemoveAt(_meshRenderers, renderer._registryIndex, &MeshRenderer::_registryIndex);
    renderer._registry = nullptr;
}

void Renderables::Add(ParticleSystem& system) {
    system._registry = this;
    AddTo(_particleSystems, system, system._registryIndex);
}

void Renderables::Remove(ParticleSystem& system) {
    RemoveAt(_particleSystems, system._registryIndex, &ParticleSystem::_registryIndex);
    system._registry = nullptr;
}

// The stop actions run after the loop: deactivating or destroying an object changes the list.
void Renderables::StepParticles() {
    float step = Application::Get().GetTime().GetDeltaTime();
    _finished.clear();
    for (ParticleSystem* system : _particleSystems) {
        if (system->Step(step)) _finished.push_back(system);
    }
    for (ParticleSystem* system : _finished) {
        // An earlier stop action in this loop may have destroyed this system's object.
        if (!system->IsDestroyed()) system->Finish();
    }
}

}  // namespace Engine
