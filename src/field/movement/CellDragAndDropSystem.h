#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"

// Turns the input's drag and drop into calls on the dragged object: a drag takes the movable occupant of the cell
// pressed last, and the drop (a release, or a tutorial that starts meanwhile) drops that same object. At most one
// object is dragged: a drag that begins while another is held drops the other first. A press on an object that
// cannot move drags nothing, and its drop does nothing.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class IMovable;
class InputSystem;
class LevelGrid;

class CellDragAndDropSystem final : public Engine::Object, public Engine::IInitializable {
public:
    void Initialize() override;

    void Drag();
    void Drop();

private:
    Engine::Inject<InputSystem> _inputSystem;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<IMovable>> _movableTable;
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;

    Engine::Ref<IMovable> _movableObject;
};

}  // namespace Gameplay
