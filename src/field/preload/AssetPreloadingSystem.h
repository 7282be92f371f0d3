#pragma once

#include "data/enums/GridKinds.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "utilities/tables/ComponentTable.h"

// Starts loading, in the background, the templates a level may need later, so that opening a building, buying a
// unit or opening a spawner does not wait for them: what a load brings stays in the asset loader's cache. Nothing is
// awaited here, and nothing is kept. A template that the settings cannot name (a missing row of a kind that must
// have one) is one error line and is skipped; the rest still load.
namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

class BuildingTemplates;
class Enemy;
class Level;
class LevelGrid;
class LevelProgress;
class MineSideType;
class RewardContent;
class RewardTemplates;
class SpawnerTemplates;
class SpawningSettings;
class UnitsController;
class UnitTemplates;

class AssetPreloadingSystem final {
public:
    // After the grid is built and any restore is done: what the level's buildings become when they open, the
    // level's unit kinds and their first models, the spawners the level can give and the loot of its enemies; ends
    // a frame later.
    Engine::Task<> PreloadPotentialLevelContent(Level* level);
    // The model a unit of `unitType` wears from the next tier on, when its look changes there.
    void PreloadNextUnitModel(UnitType unitType, int currentTier);

private:
    void PreloadBuildings(const Level& level);
    void PreloadUnits();
    void PreloadSpawners();
    void PreloadRewards();

    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<BuildingTemplates> _buildingTemplates;
    Engine::Inject<UnitTemplates> _unitTemplates;
    Engine::Inject<UnitsController> _unitsController;
    Engine::Inject<SpawningSettings> _spawningSettings;
    Engine::Inject<SpawnerTemplates> _spawnerTemplates;
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<RewardTemplates> _rewardTemplates;
    Engine::Inject<Utilities::ComponentTable<MineSideType>> _mineSideTypeTable;
    Engine::Inject<Utilities::ComponentTable<Enemy>> _enemyTable;
    Engine::Inject<Utilities::ComponentTable<RewardContent>> _rewardContentTable;
};

}  // namespace Gameplay
