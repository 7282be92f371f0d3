#include "field/preload/AssetPreloadingSystem.h"

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/content/BuildingTemplates.h"
#include "data/content/SpawnerTemplates.h"
#include "data/content/UnitTemplates.h"
#include "data/settings/SpawningSettings.h"
#include "engine/tasks/Wait.h"
#include "field/level/Level.h"
#include "field/units/UnitsController.h"
#include "framework/core/DebugSystem.h"
#include "framework/enums/DynamicEnum.h"
#include "loop/level/LevelProgress.h"
#include "utilities/assets/AssetLoader.h"

namespace Gameplay {

namespace {

// Starts the load of the template that `lookup` names; a lookup that fails is reported and skipped.
void Preload(Utilities::AssetLoader& loader, std::string_view what, const std::function<const TemplateRef&()>& lookup) {
    try {
        const TemplateRef& key = lookup();
        if (!key.IsEmpty()) static_cast<void>(loader.GetTemplate(key));
    } catch (const std::exception& error) {
        Brennic::DebugSystem::LogError(
            fmt::format("[AssetPreloadingSystem] - {} is not preloaded: {}", what, error.what()));
    }
}

}  // namespace

Engine::Task<> AssetPreloadingSystem::PreloadPotentialLevelContent(Level* level) {
    if (level) PreloadBuildings(*level);
    PreloadUnits();
    PreloadSpawners();
    co_await Engine::NextFrame();
}

void AssetPreloadingSystem::PreloadBuildings(const Level& level) {
    Utilities::AssetLoader& loader = *_assetLoader;
    const BuildingTemplates& templates = *_buildingTemplates;
    if (!level.GetBorders().empty())
        Preload(loader, "The opened border", [&]() -> const TemplateRef& { return templates.PreopenBorderTemplate; });
    Preload(loader, "The opened exit", [&]() -> const TemplateRef& { return templates.PreopenLevelFinishTemplate; });
}

void AssetPreloadingSystem::PreloadUnits() {
    Utilities::AssetLoader& loader = *_assetLoader;
    const UnitTemplates& templates = *_unitTemplates;
    for (UnitType kind : _unitsController->GetAvailableUnitsTypes()) {
        std::string name = fmt::format("The unit {}", Brennic::DescribeMember(kind));
        Preload(loader, name, [&]() -> const TemplateRef& { return templates.GetTemplate(kind); });
        Preload(loader, name + " model", [&]() -> const TemplateRef& { return templates.GetModel(kind, 1); });
    }
}

void AssetPreloadingSystem::PreloadSpawners() {
    // A kind listed more than once (to make it likelier) can come from its earliest level on.
    std::map<SpawnerContentType, int> firstLevels;
    for (const SpawningSettingsElement& row : _spawningSettings->GetSpawningContentTypes()) {
        auto [found, added] = firstLevels.emplace(row.type, row.level);
        if (!added && row.level < found->second) found->second = row.level;
    }
    const int levelIndex = _levelProgress->GetCurrentLevel();
    for (const SpawnerTemplateElement& row : _spawnerTemplates->GetTemplates()) {
        auto found = firstLevels.find(row.Type);
        if (found == firstLevels.end() || levelIndex < found->second || row.Template.IsEmpty()) continue;
        static_cast<void>(_assetLoader->GetTemplate(row.Template));
    }
}

void AssetPreloadingSystem::PreloadNextUnitModel(UnitType unitType, int currentTier) {
    const UnitTemplates& templates = *_unitTemplates;
    Preload(*_assetLoader, fmt::format("The next model of the unit {}", Brennic::DescribeMember(unitType)),
            [&]() -> const TemplateRef& { return templates.GetNextModel(unitType, currentTier); });
}

}  // namespace Gameplay
