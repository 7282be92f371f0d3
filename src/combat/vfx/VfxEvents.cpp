/*
 * Connects named animation operations to the particle system of a marked child object. The attack
 * operations all end in `Play`, and both `Play` and `Stop` reach the child through `GetMark`,
 * which searches once and caches the result.
 */
#include "combat/vfx/VfxEvents.h"

#include <vector>

#include "combat/vfx/VfxMark.h"
#include "engine/content/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Gameplay {

void VfxEvents::DescribeFields(Engine::Fields<VfxEvents>&) {}

void VfxEvents::DescribeOperations(Engine::Operations<VfxEvents>& operations) {
    // Animations refer to these operations by string, so a renamed string no longer matches
    // content that uses the old one.
    operations.Add("OnUnitAttackHammer", &VfxEvents::OnUnitAttackHammer);
    operations.Add("OnUnitAttackGun", &VfxEvents::OnUnitAttackGun);
    operations.Add("OnUnitAttackAxe", &VfxEvents::OnUnitAttackAxe);
    operations.Add("OnUnitAttackFiregun", &VfxEvents::OnUnitAttackFiregun);
    operations.Add("Stop", &VfxEvents::Stop);
}

void VfxEvents::OnUnitAttackHammer() {
    Play();
}

void VfxEvents::OnUnitAttackGun() {
    Play();
}

void VfxEvents::OnUnitAttackAxe() {
    Play();
}

void VfxEvents::OnUnitAttackFiregun() {
    Play();
}

void VfxEvents::Stop() {
    VfxMark* mark = GetMark();
    // Without a particle system on the marked object itself, those below it are left alone too.
    if (!mark || !mark->GetVfx()) return;
    std::vector<Engine::ParticleSystem*> systems;
    mark->GetObject().GetComponentsInChildren(systems, true);
    for (Engine::ParticleSystem* system : systems) system->Stop(true);
}

void VfxEvents::Play() {
    VfxMark* mark = GetMark();
    if (!mark) return;
    if (Engine::ParticleSystem* vfx = mark->GetVfx()) vfx->Play();
}

VfxMark* VfxEvents::GetMark() {
    // The flag is separate from `_mark` so that a failed search is remembered as well: a model
    // without a mark is searched only once.
    if (!_markLookedUp) {
        _markLookedUp = true;
        _mark = GetObject().GetComponentInChildren<VfxMark>(true);
    }
    return _mark.TryGet();
}

}  // namespace Gameplay
