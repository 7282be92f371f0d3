#pragma once

#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// How fast objects glide between cells (Settings/MovementAnimationSettings): into the cell they are placed on, and
// aside when a dragged unit swaps with them.
namespace Gameplay {

struct MovementAnimationSettings : public Brennic::StaticSettingsAsset<MovementAnimationSettings> {
    float UnitMovementDuration = 0.1f;  // seconds

    static void DescribeFields(Engine::Fields<MovementAnimationSettings>& fields) {
        fields.Add("UnitMovementDuration", &MovementAnimationSettings::UnitMovementDuration);
    }
};

}  // namespace Gameplay
