#pragma once

// How the widgets of a combat target find what they show: the `EnemyCombatController` of the grid object their
// widget set follows. Null once the object is gone, since the set then goes with it. An object without a controller
// is never fought, so there is nothing to show: null, with a warning line naming the object. A widget that is not on
// the root of a widget set is a mistake of its template, reported as an `InvalidOperationError`.
namespace Engine {
class Component;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class EnemyCombatController;
class UiLayerBridge;

[[nodiscard]] EnemyCombatController* FindCombatController(Utilities::ComponentTable<UiLayerBridge>& widgetSets,
                                                          Utilities::ComponentTable<EnemyCombatController>& controllers,
                                                          const Engine::Component& widget);

}  // namespace Gameplay
