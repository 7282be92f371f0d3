#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Marks the child of a unit's model that holds its attack particles (dust, sparks, a swoosh), for the model's
// `VfxEvents`. The particle system is the one on the marked object, looked up on first use.
namespace Engine {
template <class T>
class Fields;
class ParticleSystem;
}  // namespace Engine

namespace Gameplay {

class VfxMark final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<VfxMark>& fields);

    // Null when the marked object has no particle system.
    [[nodiscard]] Engine::ParticleSystem* GetVfx();

private:
    Engine::Ref<Engine::ParticleSystem> _vfx;
    bool _vfxLookedUp = false;
};

}  // namespace Gameplay
