/*
 * Hands itself to the level on creation and, when asked, finds the cell at its own place with a
 * physics ray and passes it to the grid.
 */
#include "field/level/SpawnPoint.h"

#include "data/content/LayerMaskes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"

namespace Gameplay {

namespace {
// Starting below the point keeps a cell that lies level with it ahead of the upward ray.
constexpr float CellProbeDrop = 2.0f;
constexpr float CellProbeLength = 100.0f;
}  // namespace

void SpawnPoint::OnCreated() {
    if (Level* level = _levelReference->GetValue()) level->SetSpawnPoint(this);
}

void SpawnPoint::UpdateCellReference() {
    Engine::Ray ray{GetTransform().GetPosition() - glm::vec3(0, CellProbeDrop, 0), glm::vec3(0, 1, 0)};
    Engine::RaycastHit hit;
    if (!Engine::Physics::Get().Raycast(ray, CellProbeLength, _layerMaskes->Cell, hit)) return;
    // An object hit that is not in the cell table changes nothing either.
    if (Engine::Ref<LevelCell> cell = _levelCellTable->Get(hit.object)) _levelGrid->SetSpawnPoint(cell.Get());
}

}  // namespace Gameplay
