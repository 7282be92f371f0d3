/*
 * Finds the widget set template for a kind, treating a missing row as an ordinary answer and not
 * an error.
 */
#include "data/content/UiLayerBridges.h"

#include "data/content/SettingsRows.h"

namespace Gameplay {

const TemplateRef& UiLayerBridges::GetTemplate(UiLayerBridgeType type) const {
    const UiLayerBridgeElement* element = FindFirstRow(_elements, &UiLayerBridgeElement::Type, type);
    return element ? element->Template : NoTemplate;
}

}  // namespace Gameplay
