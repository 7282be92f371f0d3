/*
 * Binds operation names to handlers that each forward one fixed sound to the sound system, so an
 * animation reaches a sound through its name alone.
 */
#include "loop/sound/SoundEvents.h"

#include "engine/content/Fields.h"
#include "framework/sound/Sound.h"
#include "framework/sound/SoundSystem.h"

namespace Gameplay {

// Nothing to set from content: each handler's sound is fixed in code.
void SoundEvents::DescribeFields(Engine::Fields<SoundEvents>&) {}

void SoundEvents::DescribeOperations(Engine::Operations<SoundEvents>& operations) {
    // These strings are the names clips call by, so a method can be renamed freely, but a changed
    // string no longer matches clips that use the old one.
    operations.Add("OnZombieAttack", &SoundEvents::OnZombieAttack);
    operations.Add("OnUnitAttackHammer", &SoundEvents::OnUnitAttackHammer);
    operations.Add("OnUnitAttackGun", &SoundEvents::OnUnitAttackGun);
    operations.Add("OnUnitAttackAxe", &SoundEvents::OnUnitAttackAxe);
    operations.Add("OnUnitAttackFiregun", &SoundEvents::OnUnitAttackFiregun);
}

void SoundEvents::OnZombieAttack() {
    _soundSystem->PlaySoundUnscaled(Brennic::Sound::ZombieAttack);
}

void SoundEvents::OnUnitAttackHammer() {
    _soundSystem->PlaySoundUnscaled(Brennic::Sound::UnitAttackHammer);
}

void SoundEvents::OnUnitAttackGun() {
    _soundSystem->PlaySoundUnscaled(Brennic::Sound::UnitAttackGun);
}

void SoundEvents::OnUnitAttackAxe() {
    _soundSystem->PlaySoundUnscaled(Brennic::Sound::UnitAttackAxe);
}

void SoundEvents::OnUnitAttackFiregun() {
    _soundSystem->PlaySoundUnscaled(Brennic::Sound::UnitAttackFiregun);
}

}  // namespace Gameplay
