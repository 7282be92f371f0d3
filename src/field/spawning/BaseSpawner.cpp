/*
 * Ties a spawner's life to the grid. Seating puts the object on a cell and under the spawn point,
 * while transfer and removal first clear the old cell, and destruction reports to the spawning
 * system.
 */
#include "field/spawning/BaseSpawner.h"

#include "combat/vfx/VfxController.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "field/level/SpawnPoint.h"
#include "field/spawning/SpawnerContent.h"
#include "field/spawning/SpawningSystem.h"
#include "framework/sound/SoundSystem.h"
#include "loop/state/GameStateController.h"

namespace Gameplay {

void BaseSpawner::OnCreated() {
    if (_gameStateController->GetCurrentState() != GameplayStateType::Process) return;
    _vfxController->StartEffect(VfxType::CreateSpawner, GetTransform().GetPosition());
    _soundSystem->PlaySound(Brennic::Sound::CreatingSpawner);
}

void BaseSpawner::OnDestroyed() {
    BaseClickableEntity::OnDestroyed();
    // An object destroyed before its injection has no system to tell.
    if (_spawningSystem.IsInjected()) _spawningSystem->UnregisterSpawner(this);
}

bool BaseSpawner::IsSpecialSpawner() const {
    Engine::Ref<SpawnerContent> content = _spawnerContentTable->Get(&GetObject());
    return content && content->GetSpecialType() == SpawnerType::Special;
}

LevelCell* BaseSpawner::GetLevelCell() const {
    Engine::Ref<Entity> entity = _entityTable->Get(&GetObject());
    return entity ? entity->GetLevelCell() : nullptr;
}

void BaseSpawner::Seat(LevelCell& cell) {
    Engine::SceneObject& object = GetObject();
    cell.PlaceObject(&object, true, true);
    // The placing is judged by its outcome: if the cell does not hold this object afterwards, the
    // error leaves the parent unchanged.
    if (cell.GetEntityObject() != &object)
        throw Engine::ContentError("A spawner template needs an Entity to stand on a cell: " + object.GetName());
    Level* level = _levelReference->GetValue();
    if (SpawnPoint* spawnPoint = level ? level->GetSpawnPoint() : nullptr)
        object.SetParent(&spawnPoint->GetObject(), true);
}

void BaseSpawner::Transfer() {
    LevelCell* next = nullptr;
    // The new cell is found before the old one is cleared, so a full grid leaves the spawner
    // seated.
    if (!_levelGrid->TryToGetNextFreeCellInSnake(_levelGrid->GetSpawnPoint(), next)) return;
    LevelCell* current = GetLevelCell();
    if (current && current->GetEntityObject() == &GetObject()) current->ClearCell();
    Seat(*next);
}

void BaseSpawner::Remove() {
    LevelCell* cell = GetLevelCell();
    // Cleared only while the cell still holds this object, as another occupant must not be wiped
    // out with it.
    if (cell && cell->GetEntityObject() == &GetObject()) cell->ClearCell();
    GetObject().Destroy();
}

}  // namespace Gameplay
