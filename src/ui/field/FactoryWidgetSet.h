#pragma once

// How a factory's control finds its factory: the grid object of the widget set the control sits on, and the `Mine` of
// that object. Null once the object is gone, since the set then goes with it. A control that is not on the root of a
// widget set, or whose set follows an object without a `Mine`, is a mistake of its template, reported as an
// `InvalidOperationError` naming the control's object.
namespace Engine {
class Component;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class Mine;
class UiLayerBridge;

[[nodiscard]] Mine* FindFactory(Utilities::ComponentTable<UiLayerBridge>& widgetSets,
                                Utilities::ComponentTable<Mine>& factories, const Engine::Component& control);

}  // namespace Gameplay
