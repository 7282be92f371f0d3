#pragma once

#include <vector>

#include "data/content/TemplateRef.h"
#include "data/enums/GridKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// How the input treats what stands on a cell (Settings/InputSettings), and the edge scroll while an object is dragged.
// The lists decide what the player can click, drag, drop on, merge or swap, so they must agree with the object kinds:
// an auto-activated kind must also be clickable.
namespace Gameplay {

struct InputSettings : public Brennic::StaticSettingsAsset<InputSettings> {
    TemplateRef LevelCellTemplate;  // cloned for every cell of the grid

    std::vector<ObjectType> ClickableTypes;            // a press on a cell holding one is a click
    std::vector<ObjectType> MovableTypes;              // a press on a cell holding one starts a drag
    std::vector<ObjectType> AvailableForPlacingTypes;  // what a dragged object may be dropped on
    std::vector<ObjectType> AvailableForPlacementNextToDestructibleTypes;  // acceptable cells beside a destructible
    std::vector<ObjectType> CastlingTypes;        // occupants that merge with, or swap with, what is dropped on them
    std::vector<ObjectType> AutoActivationTypes;  // occupants clicked when something is dropped on them
    std::vector<ObjectType> DestroingTypes;       // what units attack, and stand beside to do it

    float ScrollableEdgePercent = 0;  // share of the screen height, at the top and at the bottom, that scrolls
    float ScrollingSpeed = 0;         // world units a second

    static void DescribeFields(Engine::Fields<InputSettings>& fields) {
        fields.Add("LevelCellTemplate", &InputSettings::LevelCellTemplate);
        fields.Add("ClickableTypes", &InputSettings::ClickableTypes);
        fields.Add("MovableTypes", &InputSettings::MovableTypes);
        fields.Add("AvailableForPlacingTypes", &InputSettings::AvailableForPlacingTypes);
        fields.Add("AvailableForPlacementNextToDestructibleTypes",
                   &InputSettings::AvailableForPlacementNextToDestructibleTypes);
        fields.Add("CastlingTypes", &InputSettings::CastlingTypes);
        fields.Add("AutoActivationTypes", &InputSettings::AutoActivationTypes);
        fields.Add("DestroingTypes", &InputSettings::DestroingTypes);
        fields.Add("ScrollableEdgePercent", &InputSettings::ScrollableEdgePercent);
        fields.Add("ScrollingSpeed", &InputSettings::ScrollingSpeed);
    }
};

}  // namespace Gameplay
