#pragma once

#include <cstdint>

#include "engine/content/Fields.h"
#include "engine/physics/LayerMask.h"
#include "framework/core/StaticSettingsAsset.h"

// The physics layers the field's rays look at (Settings/LayerMaskes), as bit masks (bit n is layer n): `Cell` the
// grid cells' colliders, which every pointer and placement ray seeks, and `GameEntity` the colliders of what stands
// on the cells, by which a new cell finds its occupant. The templates put their colliders' objects on these layers.
namespace Gameplay {

struct LayerMaskes : public Brennic::StaticSettingsAsset<LayerMaskes> {
    uint32_t Cell = Engine::LayerMask::Nothing;
    uint32_t GameEntity = Engine::LayerMask::Nothing;

    static void DescribeFields(Engine::Fields<LayerMaskes>& fields) {
        fields.Add("Cell", &LayerMaskes::Cell);
        fields.Add("GameEntity", &LayerMaskes::GameEntity);
    }
};

}  // namespace Gameplay
