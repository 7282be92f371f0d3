#pragma once

#include <string>
#include <vector>

#include "data/enums/EconomyKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// How chests are presented (Settings/ContainerVisualizationSettings): the picture of each chest in the chest view and
// in the purchase popup, as sprite paths such as "sprites/chest_1", and its description. Each lookup takes the first
// matching row; a chest without one is an `InvalidOperationError` naming it.
namespace Gameplay {

struct ChestSpriteByType {
    ChestType Type{};
    std::string Sprite;

    static void DescribeFields(Engine::Fields<ChestSpriteByType>& fields) {
        fields.Add("Type", &ChestSpriteByType::Type);
        fields.Add("Sprite", &ChestSpriteByType::Sprite);
    }
};

struct ChestDescriptionByType {
    ChestType Type{};
    std::string Description;

    static void DescribeFields(Engine::Fields<ChestDescriptionByType>& fields) {
        fields.Add("Type", &ChestDescriptionByType::Type);
        fields.Add("Description", &ChestDescriptionByType::Description);
    }
};

class ContainerVisualizationSettings : public Brennic::StaticSettingsAsset<ContainerVisualizationSettings> {
public:
    [[nodiscard]] const std::string& GetSpriteForGiving(ChestType type) const;
    [[nodiscard]] const std::string& GetSpriteForPopup(ChestType type) const;
    [[nodiscard]] const std::string& GetDescription(ChestType type) const;

    static void DescribeFields(Engine::Fields<ContainerVisualizationSettings>& fields) {
        fields.Add("_spritesForGiving", &ContainerVisualizationSettings::_spritesForGiving);
        fields.Add("_spritesForPopup", &ContainerVisualizationSettings::_spritesForPopup);
        fields.Add("_descriptions", &ContainerVisualizationSettings::_descriptions);
    }

private:
    std::vector<ChestSpriteByType> _spritesForGiving;
    std::vector<ChestSpriteByType> _spritesForPopup;
    std::vector<ChestDescriptionByType> _descriptions;
};

}  // namespace Gameplay
