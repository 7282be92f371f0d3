/*
 * Resolves a widget to its combat controller in two steps: widget to followed entity through the
 * widget sets, then entity object to controller through the component table.
 */
#include "ui/world/CombatTargetWidgetSet.h"

#include <fmt/format.h>

#include "combat/objects/EnemyCombatController.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "framework/core/DebugSystem.h"
#include "ui/world/UiLayerBridge.h"
#include "ui/world/WidgetSet.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

EnemyCombatController* FindCombatController(Utilities::ComponentTable<UiLayerBridge>& widgetSets,
                                            Utilities::ComponentTable<EnemyCombatController>& controllers,
                                            const Engine::Component& widget) {
    Entity* entity = FindWidgetSet(widgetSets, widget).GetEntity();
    // A vanished entity returns before the warning, which is meant for living objects that lack a
    // controller.
    if (!entity) return nullptr;
    Engine::Ref<EnemyCombatController> controller = controllers.Get(&entity->GetObject());
    if (!controller)
        Brennic::DebugSystem::LogWarning(fmt::format("[{}] - '{}' has no EnemyCombatController: nothing to show",
                                                     widget.GetTypeName(), entity->GetObject().GetName()));
    // Callers get a plain pointer that is null in both cases; those that keep it wrap it in a Ref,
    // so that they notice when the controller goes.
    return controller.TryGet();
}

}  // namespace Gameplay
