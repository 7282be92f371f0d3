#pragma once

#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// How many units a level holds (Settings/QuantitativeUnitSettings): the limit before cards add to it, and how many
// unit purchases make one step of the purchase tier.
namespace Gameplay {

class QuantitativeUnitSettings : public Brennic::StaticSettingsAsset<QuantitativeUnitSettings> {
public:
    int defaultMaximumUnitsOnLevel = 10;
    int numberOfUnitsBeforeIncreasingTier = 8;

    static void DescribeFields(Engine::Fields<QuantitativeUnitSettings>& fields) {
        fields.Add("DefaultMaximumUnitsOnLevel", &QuantitativeUnitSettings::defaultMaximumUnitsOnLevel);
        fields.Add("NumberOfUnitsBeforeIncreasingTier", &QuantitativeUnitSettings::numberOfUnitsBeforeIncreasingTier);
    }
};

}  // namespace Gameplay
