/*
 * Forwards `OnClick` to the pressed cell's occupant through the table of clickables.
 */
#include "field/input/CellClickSystem.h"

#include "field/entities/IClickable.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/input/InputSystem.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void CellClickSystem::Initialize() {
    _inputSystem->OnClick.Subscribe(this, &CellClickSystem::Click);
}

void CellClickSystem::Click() {
    // `InputSystem` stores this coordinate before raising `OnClick`, so it belongs to the press
    // being handled.
    LevelCell* cell = _levelGrid->TryGetCell(_inputSystem->GetCellCoordinateOrigin());
    if (!cell) return;
    if (IClickable* clickable = _clickableTable->Get(cell->GetEntityObject()).TryGet()) clickable->Click();
}

}  // namespace Gameplay
