#pragma once

#include "engine/animation/Operations.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The attack particles of a unit's model, played from its attack animation: each weapon's event plays the particle
// system of the model's `VfxMark` child (the first one below the model, looked up on first use), and "Stop" stops it
// and the particle systems below it, clearing what they had emitted. A model without a mark ignores them.
namespace Engine {
template <class T>
class Fields;
class ParticleSystem;
}  // namespace Engine

namespace Gameplay {

class VfxMark;

class VfxEvents final : public Engine::Component, public Engine::OffersOperations<VfxEvents> {
public:
    static void DescribeFields(Engine::Fields<VfxEvents>& fields);
    static void DescribeOperations(Engine::Operations<VfxEvents>& operations);

    void OnUnitAttackHammer();
    void OnUnitAttackGun();
    void OnUnitAttackAxe();
    void OnUnitAttackFiregun();
    void Stop();

private:
    void Play();
    [[nodiscard]] VfxMark* GetMark();

    Engine::Ref<VfxMark> _mark;
    bool _markLookedUp = false;
};

}  // namespace Gameplay
