/*
 * Gathers the injected component tables of the field behind a single `Clear` call. The class keeps
 * no state of its own: it reaches shared tables through injection, so clearing them here empties
 * them for every other class that was given the same ones.
 */
#pragma once

#include "engine/di/Inject.h"
#include "utilities/tables/ComponentTable.h"

// Empties the component tables at a level change, so that nothing of the old level is found by the new one.
namespace Gameplay {

// Names are enough here, as the types serve only as template arguments for the tables.
class BuildingOpeningCard;
class DeathMark;
class Enemy;
class EnemyCombatController;
class EnemyStateEvents;
class Entity;
class EntityLayerBridge;
class Health;
class IAmplifier;
class IClickable;
class IFakeMovable;
class IMovable;
class LevelCell;
class LevelCellLightning;
class Mine;
class MineRequiredCard;
class MineSideType;
class RewardContent;
class SpawnerContent;
class SpecialResource;
class UiLayerBridge;
class Unit;
class UnitCombatController;
class UnitKnockdownController;
class UnitOneTimeHealthRestorer;
class UnitStateEvents;

class ComponentTablesCleaner final {
public:
    // Empties the tables only; it destroys no scene object itself.
    void Clear();

private:
    // Shortens the fields below: `Table<Unit>` is an injected `ComponentTable<Unit>`.
    template <class T>
    using Table = Engine::Inject<Utilities::ComponentTable<T>>;

    Table<Entity> _entities;
    Table<Unit> _units;
    Table<LevelCell> _levelCells;
    Table<LevelCellLightning> _levelCellLightnings;
    Table<Health> _healths;
    Table<UnitCombatController> _unitCombatControllers;
    Table<UnitOneTimeHealthRestorer> _unitOneTimeHealthRestorers;
    Table<UnitKnockdownController> _unitKnockdownControllers;
    Table<EnemyCombatController> _enemyCombatControllers;
    Table<Mine> _mines;
    Table<EntityLayerBridge> _entityLayerBridges;
    Table<UiLayerBridge> _uiLayerBridges;
    Table<UnitStateEvents> _unitStateEvents;
    Table<EnemyStateEvents> _enemyStateEvents;
    // Some tables are keyed by an interface, such as this one, and are cleared separately from
    // those of concrete classes.
    Table<IClickable> _clickables;
    Table<IMovable> _movables;
    Table<IFakeMovable> _fakeMovables;
    Table<IAmplifier> _amplifiers;
    Table<SpecialResource> _specialResources;
    Table<MineRequiredCard> _mineRequiredCards;
    Table<BuildingOpeningCard> _buildingOpeningCards;
    Table<RewardContent> _rewardContents;
    Table<MineSideType> _mineSideTypes;
    Table<Enemy> _enemies;
    Table<DeathMark> _deathMarks;
    Table<SpawnerContent> _spawnerContents;
};

}  // namespace Gameplay
