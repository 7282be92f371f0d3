#pragma once

#include "engine/di/Inject.h"
#include "field/entities/BaseClickableEntity.h"
#include "field/entities/ITransferable.h"
#include "field/spawning/ISpawner.h"
#include "utilities/tables/ComponentTable.h"

// The base of the seven spawners: a package on a grid cell, parented under the level's spawn point so that it moves
// with the head office, and re-seated on a free cell near the spawn cell when the head office has moved. One made
// during play lands in a puff of dust with a sound; those made while loading, restoring or replaying time away come
// silently. `IsLocked` is set once the spawner's content is on its way, after which taps do nothing. When destroyed,
// for whatever reason, it tells the spawning system, so that a special spawner's place is free again.
namespace Brennic {
class SoundSystem;
}  // namespace Brennic

namespace Gameplay {

class Entity;
class GameStateController;
class LevelCell;
class LevelGrid;
class LevelReference;
class SpawnerContent;
class SpawningSystem;
class VfxController;

class BaseSpawner : public BaseClickableEntity, public ISpawner, public ITransferable {
public:
    [[nodiscard]] bool IsSpecialSpawner() const final;
    // The cell it stands on; null when it stands on none.
    [[nodiscard]] LevelCell* GetLevelCell() const;
    [[nodiscard]] bool IsLocked() const { return _lock; }

    // Stands on `cell` at once and goes under the spawn point, keeping its place in the world. A template without an
    // `Entity` cannot stand on a cell: a `ContentError`.
    void Seat(LevelCell& cell);
    // Moves to the first free cell of the serpentine walk from the spawn cell; stays where it is when there is none.
    void Transfer() final;
    // Empties its cell and goes.
    void Remove();

protected:
    BaseSpawner() = default;
    void OnCreated() override;
    void OnDestroyed() override;
    void SetLocked(bool locked) { _lock = locked; }

    Engine::Inject<Brennic::SoundSystem> _soundSystem;
    Engine::Inject<SpawningSystem> _spawningSystem;

private:
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entityTable;
    Engine::Inject<Utilities::ComponentTable<SpawnerContent>> _spawnerContentTable;
    Engine::Inject<GameStateController> _gameStateController;
    Engine::Inject<VfxController> _vfxController;

    bool _lock = false;
};

}  // namespace Gameplay
