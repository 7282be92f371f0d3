#pragma once

#include <glm/vec3.hpp>

#include "data/enums/VfxType.h"
#include "engine/core/Ref.h"

// The one way the game plays an effect on the field: a spawner landing or bursting open, two units merging, an
// enemy, a crate or a border destroyed, a factory or a border opened. It takes a free effect of the kind from the
// pools, puts it at the point plus the effects' parent's offset and activates it, which plays it. Effects return to
// their pools by themselves when their burst is over, and all at once at a level change (`Reset`).
//
// A kind the pools lack is logged as an error and plays nothing, so that the rule that asked for the effect (a merge,
// a conquest) still runs to its end. Once the effects' parent is gone (the game scene is being unloaded) nothing
// plays.
namespace Gameplay {

class VfxParent;
class VfxPools;

class VfxController final {
public:
    VfxController(VfxPools& pools, VfxParent& parent);

    void StartEffect(VfxType type, const glm::vec3& position);
    // Stops every effect and frees it.
    void Reset();

private:
    VfxPools& _vfxPools;
    Engine::Ref<VfxParent> _vfxParent;
};

}  // namespace Gameplay
