#pragma once

#include <vector>

#include "data/content/TemplateRef.h"
#include "data/enums/GridKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// Which templates make the units (Settings/UnitTemplates): the unit itself for each kind, and the visual models it
// wears as its tier grows, each from its listed tier on. A unit kind that is played needs a model list; a kind
// without one is an error of the content, raised when the game asks for its model.
namespace Gameplay {

struct UnitTemplate {
    UnitType Type{};
    TemplateRef Template;

    static void DescribeFields(Engine::Fields<UnitTemplate>& fields) {
        fields.Add("Type", &UnitTemplate::Type);
        fields.Add("Template", &UnitTemplate::Template);
    }
};

struct UnitModelTemplate {
    int Tier = 0;
    TemplateRef Template;

    static void DescribeFields(Engine::Fields<UnitModelTemplate>& fields) {
        fields.Add("Tier", &UnitModelTemplate::Tier);
        fields.Add("Template", &UnitModelTemplate::Template);
    }
};

// The models of one unit kind, in ascending tier order.
struct UnitModelType {
    UnitType Type{};
    std::vector<UnitModelTemplate> TemplateElements;

    static void DescribeFields(Engine::Fields<UnitModelType>& fields) {
        fields.Add("Type", &UnitModelType::Type);
        fields.Add("TemplateElements", &UnitModelType::TemplateElements);
    }
};

class UnitTemplates : public Brennic::StaticSettingsAsset<UnitTemplates> {
public:
    // `NoTemplate` for a kind without a row.
    [[nodiscard]] const TemplateRef& GetTemplate(UnitType type) const;
    // The model of the highest listed tier not above `tier`; the first model for a tier below them all. Raises
    // `InvalidOperationError` for a kind without a model row, or whose row lists no models.
    [[nodiscard]] const TemplateRef& GetModel(UnitType type, int tier) const;
    // The model listed for exactly `tier` + 1, which is where the unit's look changes next; `NoTemplate` when no
    // model starts there. Raises `InvalidOperationError` for a kind without a model row.
    [[nodiscard]] const TemplateRef& GetNextModel(UnitType type, int tier) const;

    static void DescribeFields(Engine::Fields<UnitTemplates>& fields) {
        fields.Add("_units", &UnitTemplates::_units);
        fields.Add("_models", &UnitTemplates::_models);
    }

private:
    [[nodiscard]] const UnitModelType& GetModelType(UnitType type) const;

    std::vector<UnitTemplate> _units;
    std::vector<UnitModelType> _models;
};

}  // namespace Gameplay
