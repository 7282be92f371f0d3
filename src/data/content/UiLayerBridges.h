#pragma once

#include <vector>

#include "data/content/TemplateRef.h"
#include "data/enums/PlayKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// Which templates make the widget sets that the world-space canvas shows over grid objects (Settings/UiLayerBridges),
// one for each kind of widget set.
namespace Gameplay {

struct UiLayerBridgeElement {
    UiLayerBridgeType Type{};
    TemplateRef Template;

    static void DescribeFields(Engine::Fields<UiLayerBridgeElement>& fields) {
        fields.Add("Type", &UiLayerBridgeElement::Type);
        fields.Add("Template", &UiLayerBridgeElement::Template);
    }
};

class UiLayerBridges : public Brennic::StaticSettingsAsset<UiLayerBridges> {
public:
    // `NoTemplate` for a kind without a row: that object shows no widgets.
    [[nodiscard]] const TemplateRef& GetTemplate(UiLayerBridgeType type) const;

    static void DescribeFields(Engine::Fields<UiLayerBridges>& fields) {
        fields.Add("_elements", &UiLayerBridges::_elements);
    }

private:
    std::vector<UiLayerBridgeElement> _elements;
};

}  // namespace Gameplay
