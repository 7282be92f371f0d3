#pragma once

#include "engine/animation/Operations.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// The sounds that unit and zombie models play from their animations: the attack clips call these by name at the
// moment the blow lands, and each plays the sound of the same name at once, whatever the time scale.
namespace Brennic {
class SoundSystem;
}  // namespace Brennic

namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class SoundEvents final : public Engine::Component, public Engine::OffersOperations<SoundEvents> {
public:
    static void DescribeFields(Engine::Fields<SoundEvents>& fields);
    static void DescribeOperations(Engine::Operations<SoundEvents>& operations);

    void OnZombieAttack();
    void OnUnitAttackHammer();
    void OnUnitAttackGun();
    void OnUnitAttackAxe();
    void OnUnitAttackFiregun();

private:
    Engine::Inject<Brennic::SoundSystem> _soundSystem;
};

}  // namespace Gameplay
