/*
 * Registers the base with its level and moves it between rows of cells. Transfer does the move
 * itself: it frees the old cells, takes the new ones, sets the position and then re-seats the
 * parts carried along. AutoTransfer is given only a position, so it finds the cells by a ray,
 * clears them of other objects and hands them to Transfer.
 */
#include "field/level/HeadOffice.h"

#include <vector>

#include "data/content/LayerMaskes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/ITransferable.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "field/level/SpawnPoint.h"

namespace Gameplay {

namespace {
// The probe starts below the position and looks up: for a position at y 0 it runs from y -2 to y
// 98.
constexpr float CellProbeDrop = 2.0f;
constexpr float CellProbeLength = 100.0f;
}  // namespace

void HeadOffice::OnStarted() {
    if (Level* level = _levelReference->GetValue()) level->SetHeadOffice(this);
}

void HeadOffice::Transfer(const std::vector<LevelCell*>& borderLevelCells, const glm::vec3& position) {
    Engine::SceneObject& object = GetObject();
    // The old cells are freed before the new ones are taken, because the two sets may overlap and
    // the reverse order would empty cells just claimed.
    for (LevelCell* cell : _levelGrid->GetCellsWhereObjectIsLocated(&object)) cell->ClearCell();
    for (LevelCell* cell : _levelGrid->GetCellsForHeadOffice(borderLevelCells)) {
        if (cell) cell->PlaceObject(&object, false, false);
    }
    GetTransform().SetPosition(position);

    if (SpawnPoint* spawnPoint = object.GetComponentInChildren<SpawnPoint>(true)) spawnPoint->UpdateCellReference();
    // Gathered first: a spawner that re-seats itself may change the children it is among.
    std::vector<ITransferable*> transferables;
    object.GetComponentsInChildren(transferables, true);
    for (ITransferable* transferable : transferables) transferable->Transfer();
}

void HeadOffice::AutoTransfer(const glm::vec3& position) {
    Engine::Ray ray{position - glm::vec3(0, CellProbeDrop, 0), glm::vec3(0, 1, 0)};
    Engine::RaycastHit hit;
    // Nothing has been cleared yet, so leaving here keeps the base where it was.
    if (!Engine::Physics::Get().Raycast(ray, CellProbeLength, _layerMaskes->Cell, hit)) return;
    Engine::Ref<LevelCell> centre = _levelCellTable->Get(hit.object);
    if (!centre) return;

    LevelCell* c = centre.Get();
    LevelCell* l1 = nullptr;
    LevelCell* l2 = nullptr;
    LevelCell* r1 = nullptr;
    LevelCell* r2 = nullptr;
    _levelGrid->TryToGetNeighboringCell(Utilities::SideType::Left, c, l1);
    _levelGrid->TryToGetNeighboringCell(Utilities::SideType::Left, l1, l2);
    _levelGrid->TryToGetNeighboringCell(Utilities::SideType::Right, c, r1);
    _levelGrid->TryToGetNeighboringCell(Utilities::SideType::Right, r1, r2);
    std::vector<LevelCell*> cells{c, l1, l2, r1, r2};

    Engine::SceneObject& self = GetObject();
    for (LevelCell* cell : cells) {
        // The head office itself may stand on the row it moves to; it makes room for itself, it does not go.
        Engine::SceneObject* occupant = cell->GetEntityObject();
        if (occupant && occupant != &self) occupant->Destroy();
        // Destroy takes effect only at the end of the frame, so the cell is emptied by hand before
        // Transfer fills it.
        cell->ClearCell();
    }
    Transfer(cells, position);
}

}  // namespace Gameplay
