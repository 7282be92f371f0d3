#pragma once

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/tables/ComponentTable.h"

// How a widget finds the widget set it belongs to: the `UiLayerBridge` on its own object. A widget placed anywhere
// else is a mistake of its template, reported as an `InvalidOperationError` naming the object.
namespace Gameplay {

[[nodiscard]] inline UiLayerBridge& FindWidgetSet(Utilities::ComponentTable<UiLayerBridge>& table,
                                                  const Engine::Component& widget) {
    Engine::Ref<UiLayerBridge> bridge = table.Get(&widget.GetObject());
    if (!bridge)
        throw Engine::InvalidOperationError(fmt::format("The {} on '{}' is not on the root of a widget set",
                                                        widget.GetTypeName(), widget.GetObject().GetName()));
    return *bridge;
}

}  // namespace Gameplay
