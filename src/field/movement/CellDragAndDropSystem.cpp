/*
 * Routes input to one held object. Drag looks up the occupant of the input's origin cell in the
 * movable table and keeps a reference to it; Drop works from that reference and not from the grid,
 * so it reaches the same object wherever the pointer ends.
 */
#include "field/movement/CellDragAndDropSystem.h"

#include "field/entities/IMovable.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/input/InputSystem.h"
#include "framework/events/GlobalEventsSystem.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void CellDragAndDropSystem::Initialize() {
    _inputSystem->OnDrag.Subscribe(this, &CellDragAndDropSystem::Drag);
    _inputSystem->OnDrop.Subscribe(this, &CellDragAndDropSystem::Drop);
    _globalEventsSystem->Subscribe(Brennic::GlobalEventType::InteractiveTutorialStart, this,
                                   &CellDragAndDropSystem::Drop);
}

void CellDragAndDropSystem::Drag() {
    if (_movableObject) Drop();
    LevelCell* cell = _levelGrid->TryGetCell(_inputSystem->GetCellCoordinateOrigin());
    // A coordinate without a cell leaves the reference empty, and the later Drop then finds
    // nothing to call.
    _movableObject = cell ? _movableTable->Get(cell->GetEntityObject()) : Engine::Ref<IMovable>();
    if (IMovable* movable = _movableObject.TryGet()) movable->Drag();
}

void CellDragAndDropSystem::Drop() {
    // Cleared first: the drop may raise events that end in another drop.
    Engine::Ref<IMovable> dropped = _movableObject;
    _movableObject = {};
    if (IMovable* movable = dropped.TryGet()) movable->Drop();
}

}  // namespace Gameplay
