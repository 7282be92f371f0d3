#pragma once

#include <limits>
#include <vector>

#include "data/enums/GridKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// The tiers from which a unit kind's attack reaches its middle and its high extent
// (Settings/UnitImprovementSettings). A kind without a row answers the largest int, so it never gets there. Rows may
// name kinds by number, such as 4, which has no `UnitType` member yet has an attack pattern.
namespace Gameplay {

struct UnitImprovementSettingsElement {
    UnitType unitType = UnitType::BeatsForward;
    int middleTier = 0;
    int highTier = 0;

    static void DescribeFields(Engine::Fields<UnitImprovementSettingsElement>& fields) {
        fields.Add("UnitType", &UnitImprovementSettingsElement::unitType);
        fields.Add("MiddleTier", &UnitImprovementSettingsElement::middleTier);
        fields.Add("HighTier", &UnitImprovementSettingsElement::highTier);
    }
};

class UnitImprovementSettings : public Brennic::StaticSettingsAsset<UnitImprovementSettings> {
public:
    static constexpr int NeverReached = std::numeric_limits<int>::max();

    [[nodiscard]] int GetMiddleTier(UnitType type) const;
    [[nodiscard]] int GetHighTier(UnitType type) const;

    static void DescribeFields(Engine::Fields<UnitImprovementSettings>& fields) {
        fields.Add("_elements", &UnitImprovementSettings::_elements);
    }

private:
    [[nodiscard]] const UnitImprovementSettingsElement* FindElement(UnitType type) const;

    std::vector<UnitImprovementSettingsElement> _elements;
};

}  // namespace Gameplay
