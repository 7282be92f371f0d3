/*
 * Finds the particle system on its own object once and caches the answer, a null one included, so
 * later calls skip the search.
 */
#include "combat/vfx/VfxMark.h"

#include "engine/content/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Gameplay {

void VfxMark::DescribeFields(Engine::Fields<VfxMark>&) {}

Engine::ParticleSystem* VfxMark::GetVfx() {
    if (!_vfxLookedUp) {
        _vfxLookedUp = true;
        _vfx = GetObject().GetComponent<Engine::ParticleSystem>();
    }
    return _vfx.TryGet();
}

}  // namespace Gameplay
