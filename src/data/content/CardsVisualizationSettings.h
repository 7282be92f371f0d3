#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/content/TemplateRef.h"
#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// How cards are presented (Settings/CardsVisualizationSettings): a card's display name, the long text of its popup and
// the text of its effect, the tile template of each rarity, the template of one row of the collection, and the
// colours of the "enough" and "not enough" figures of the popups. Each lookup takes the first matching row; a card or
// rarity without one is an `InvalidOperationError` naming it.
namespace Gameplay {

struct ShortDescription {
    CardType Type{};
    std::string Description;

    static void DescribeFields(Engine::Fields<ShortDescription>& fields) {
        fields.Add("Type", &ShortDescription::Type);
        fields.Add("Description", &ShortDescription::Description);
    }
};

struct RaredCardElements {
    CardRareType RareType{};
    TemplateRef CardTemplate;

    static void DescribeFields(Engine::Fields<RaredCardElements>& fields) {
        fields.Add("RareType", &RaredCardElements::RareType);
        fields.Add("CardTemplate", &RaredCardElements::CardTemplate);
    }
};

class CardsVisualizationSettings : public Brennic::StaticSettingsAsset<CardsVisualizationSettings> {
public:
    TemplateRef LayoutGroupTemplate;
    glm::vec4 EnoughColor{1};
    glm::vec4 NotEnoughColor{1};

    [[nodiscard]] const std::string& GetNameForView(CardType type) const;
    [[nodiscard]] const std::string& GetLongDescription(CardType type) const;
    [[nodiscard]] const std::string& GetEffectDescription(CardType type) const;
    [[nodiscard]] const TemplateRef& GetCardTemplate(CardRareType rareType) const;

    static void DescribeFields(Engine::Fields<CardsVisualizationSettings>& fields) {
        fields.Add("LayoutGroupTemplate", &CardsVisualizationSettings::LayoutGroupTemplate);
        fields.Add("_namesForView", &CardsVisualizationSettings::_namesForView);
        fields.Add("_longDescriptions", &CardsVisualizationSettings::_longDescriptions);
        fields.Add("_effectDescriptions", &CardsVisualizationSettings::_effectDescriptions);
        fields.Add("_raredCardElements", &CardsVisualizationSettings::_raredCardElements);
        fields.Add("EnoughColor", &CardsVisualizationSettings::EnoughColor);
        fields.Add("NotEnoughColor", &CardsVisualizationSettings::NotEnoughColor);
    }

private:
    std::vector<ShortDescription> _namesForView;
    std::vector<ShortDescription> _longDescriptions;
    std::vector<ShortDescription> _effectDescriptions;
    std::vector<RaredCardElements> _raredCardElements;
};

}  // namespace Gameplay
