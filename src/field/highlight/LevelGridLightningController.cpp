/*
 * Every highlight request ends in `Colour`, which finds the view of each cell, records it in
 * `_cells` and sets its frame. `Clear` walks that record instead of the grid, so it touches only
 * views coloured since the last `Clear`.
 */
#include "field/highlight/LevelGridLightningController.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "field/grid/LevelCell.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/LevelCellLightning.h"
#include "ui/world/UiLayerBridge.h"

namespace Gameplay {

void LevelGridLightningController::Movement(LevelCell& cell) {
    Colour({&cell}, LevelCellLightningType::Movement);
}

void LevelGridLightningController::Merge(const std::vector<LevelCell*>& cells) {
    Colour(cells, LevelCellLightningType::Merge);
}

void LevelGridLightningController::Attack(LevelCell& centerCell, const std::vector<LevelCell*>& targetCells,
                                          Utilities::SideType sideType, bool needShowArrow) {
    // The centre goes first: if it is also among `targetCells`, it ends up framed as attacked.
    Colour({&centerCell}, LevelCellLightningType::Movement);
    Colour(targetCells, LevelCellLightningType::Attack);
    if (!needShowArrow) return;
    if (LevelCellLightning* view = FindView(centerCell)) view->SetSideType(sideType);
}

void LevelGridLightningController::Amplifier(const std::vector<LevelCell*>& cells) {
    Colour(cells, LevelCellLightningType::Amplifier);
}

void LevelGridLightningController::Clear() {
    for (const Engine::Ref<LevelCellLightning>& cell : _cells) {
        // A view may have been destroyed since it was coloured; its reference then yields null and
        // is passed over.
        if (LevelCellLightning* view = cell.TryGet()) view->Clear();
    }
    _cells.clear();
}

void LevelGridLightningController::Colour(const std::vector<LevelCell*>& cells, LevelCellLightningType type) {
    // Every view is remembered before any changes colour; the lookups are asked twice rather than kept in a list of
    // their own, so that a drag, which colours at every change of the hovered cell, allocates nothing.
    for (LevelCell* cell : cells) {
        LevelCellLightning* view = cell ? FindView(*cell) : nullptr;
        // A view is recorded once however often it is coloured: a cell framed as a move and then
        // as attacked is cleared a single time.
        if (view && std::find(_cells.begin(), _cells.end(), view) == _cells.end()) _cells.emplace_back(view);
    }
    for (LevelCell* cell : cells) {
        if (LevelCellLightning* view = cell ? FindView(*cell) : nullptr) view->ChangeFrameColor(type);
    }
}

// Goes from the cell's object to its entity bridge, on to the widget set, and from that set's
// object to the highlight view. Any missing link gives null, which callers must check.
LevelCellLightning* LevelGridLightningController::FindView(LevelCell& cell) {
    Engine::Ref<EntityLayerBridge> entityBridge = _entityLayerBridgeTable->Get(&cell.GetObject());
    if (!entityBridge) return nullptr;
    UiLayerBridge* widgets = entityBridge->GetUiLayerBridge();
    if (!widgets) return nullptr;
    return _levelCellLightningTable->Get(&widgets->GetObject()).TryGet();
}

}  // namespace Gameplay
