/*
 * Resolves a control to its factory in two steps: the control's widget set gives the entity, and
 * the entity's object gives the `Mine`.
 */
#include "ui/field/FactoryWidgetSet.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/mines/Mine.h"
#include "ui/world/UiLayerBridge.h"
#include "ui/world/WidgetSet.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

Mine* FindFactory(Utilities::ComponentTable<UiLayerBridge>& widgetSets, Utilities::ComponentTable<Mine>& factories,
                  const Engine::Component& control) {
    Entity* entity = FindWidgetSet(widgetSets, control).GetEntity();
    // Having no entity is an expected state and gives null, unlike the missing `Mine` below, which
    // throws.
    if (!entity) return nullptr;
    Engine::Ref<Mine> mine = factories.Get(&entity->GetObject());
    if (!mine)
        throw Engine::InvalidOperationError(fmt::format("The {} on '{}' follows '{}', which is not a factory",
                                                        control.GetTypeName(), control.GetObject().GetName(),
                                                        entity->GetObject().GetName()));
    // The result is a plain pointer, so a caller that keeps it holds its own Ref, as
    // GettingMineRewardButton does.
    return mine.TryGet();
}

}  // namespace Gameplay
