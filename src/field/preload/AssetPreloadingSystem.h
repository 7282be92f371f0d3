#pragma once

#include <vector>

#include "data/enums/GridKinds.h"
#include "engine/content/AssetHandle.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "utilities/tables/ComponentTable.h"

// Loads, while the level loads, what the level may need later, so that opening a building, buying a unit, opening a
// spawner or playing out the time away neither waits for a template nor renders a sound or a glyph in a frame of
// play: the templates of its buildings, units, spawners, loot and world widgets (in the background, into the asset
// loader's cache), the clips of every sound effect (into the asset cache), and then the glyphs that the level's
// texts on show and its widget sets write numbers and short labels with (see `GlyphPreloader`). Nothing is kept here. A
// template that the settings cannot name (a missing row of a kind that must have one), a sound that cannot be rendered
// or a font that cannot be read is one error line and is skipped; the rest still load.
namespace Engine {
class AudioClip;
}  // namespace Engine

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
class UiLayerBridges;
class UnitsController;
class UnitTemplates;

class AssetPreloadingSystem final {
public:
    // After the grid is built and any restore is done: what the level's buildings become when they open, the
    // level's unit kinds and their first models, the spawners the level can give, the loot of its enemies, the
    // widget sets and the sound effects; a frame later, once those have arrived, the glyphs; then ends.
    Engine::Task<> PreloadPotentialLevelContent(Level* level);
    // The model a unit of `unitType` wears from the next tier on, when its look changes there.
    void PreloadNextUnitModel(UnitType unitType, int currentTier);

private:
    void PreloadBuildings(const Level& level);
    void PreloadUnits();
    void PreloadSpawners();
    void PreloadRewards();
    void PreloadWidgets();
    // The loads started, for their failures to be reported once they have ended.
    [[nodiscard]] std::vector<Engine::AssetHandle<Engine::AudioClip>> PreloadSounds();
    void ReportFailedSounds(const std::vector<Engine::AssetHandle<Engine::AudioClip>>& loads);
    void PreloadGlyphs();

    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<BuildingTemplates> _buildingTemplates;
    Engine::Inject<UnitTemplates> _unitTemplates;
    Engine::Inject<UnitsController> _unitsController;
    Engine::Inject<SpawningSettings> _spawningSettings;
    Engine::Inject<SpawnerTemplates> _spawnerTemplates;
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<RewardTemplates> _rewardTemplates;
    Engine::Inject<UiLayerBridges> _uiLayerBridges;
    Engine::Inject<Utilities::ComponentTable<MineSideType>> _mineSideTypeTable;
    Engine::Inject<Utilities::ComponentTable<Enemy>> _enemyTable;
    Engine::Inject<Utilities::ComponentTable<RewardContent>> _rewardContentTable;
};

}  // namespace Gameplay
