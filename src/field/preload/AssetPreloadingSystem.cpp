/*
 * Starts loading what the level may show later, so that most of it is in a cache before play needs
 * it. The entry coroutine begins the template and sound loads, waits one frame, logs the sounds
 * that failed and then draws the glyphs, which need the widget sets as real objects. Template
 * handles are dropped at once, since the asset loader's cache is what keeps the templates; the
 * sound handles are held across the wait because their errors are read from them. The grid, the
 * unit kinds and the level number must be settled before the call, as they decide what is loaded.
 */
#include "field/preload/AssetPreloadingSystem.h"

#include <exception>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "combat/health/RewardContent.h"
#include "data/content/BuildingTemplates.h"
#include "data/content/RewardTemplates.h"
#include "data/content/SpawnerTemplates.h"
#include "data/content/UiLayerBridges.h"
#include "data/content/UnitTemplates.h"
#include "data/settings/SpawningSettings.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/Enemy.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/MineSideType.h"
#include "field/preload/GlyphPreloader.h"
#include "field/units/UnitsController.h"
#include "framework/core/DebugSystem.h"
#include "framework/enums/DynamicEnum.h"
#include "framework/sound/SoundSettings.h"
#include "loop/level/LevelProgress.h"
#include "utilities/assets/AssetLoader.h"

namespace Gameplay {

namespace {

// Starts the load of the template that `lookup` names; a lookup that fails is reported and skipped.
void Preload(Utilities::AssetLoader& loader, std::string_view what, const std::function<const TemplateRef&()>& lookup) {
    // The `try` covers the lookup as well as the load call, so a missing settings row costs one
    // error line and the caller goes on to its next template.
    try {
        // `lookup` hands back a reference into the settings. The lambdas passed here spell out `->
        // const TemplateRef&` for that reason: without it they would return a copy, and `key`
        // would refer to a destroyed temporary.
        const TemplateRef& key = lookup();
        // An empty key means there is nothing to load; it is passed over without an error line.
        if (!key.IsEmpty()) static_cast<void>(loader.GetTemplate(key));
    } catch (const std::exception& error) {
        Brennic::DebugSystem::LogError(
            fmt::format("[AssetPreloadingSystem] - {} is not preloaded: {}", what, error.what()));
    }
}

}  // namespace

// `level` is used only before the first suspension, so it need not outlive the wait. With a null
// level the buildings alone are skipped; units, spawners, loot, widgets, sounds and glyphs still
// go ahead.
Engine::Task<> AssetPreloadingSystem::PreloadPotentialLevelContent(Level* level) {
    if (level) PreloadBuildings(*level);
    PreloadUnits();
    PreloadSpawners();
    PreloadRewards();
    PreloadWidgets();
    // Kept in the coroutine's own frame so that the handles survive the wait and can be asked for
    // their errors after it.
    std::vector<Engine::AssetHandle<Engine::AudioClip>> sounds = PreloadSounds();
    co_await Engine::NextFrame();
    ReportFailedSounds(sounds);
    PreloadGlyphs();
}

void AssetPreloadingSystem::PreloadBuildings(const Level& level) {
    Utilities::AssetLoader& loader = *_assetLoader;
    const BuildingTemplates& templates = *_buildingTemplates;
    // A level without borders has no use for the opened border, while the exit below is asked for
    // on every level.
    if (!level.GetBorders().empty())
        Preload(loader, "The opened border", [&]() -> const TemplateRef& { return templates.PreopenBorderTemplate; });
    Preload(loader, "The opened exit", [&]() -> const TemplateRef& { return templates.PreopenLevelFinishTemplate; });
    for (const auto& mine : level.GetMines()) {
        Mine* factory = mine.TryGet();
        // A mine reference that has gone empty and a mine without a side component both end up as
        // a null `side` and are skipped.
        Engine::Ref<MineSideType> side = factory ? _mineSideTypeTable->Get(&factory->GetObject()) : nullptr;
        if (!side) continue;
        Utilities::SideType value = side->GetValue();
        // Only the left and right sides are looked up; another value would go to the settings for
        // no purpose here. Two factories on the same side ask for the same pair of templates
        // again.
        if (value != Utilities::SideType::Left && value != Utilities::SideType::Right) continue;
        Preload(loader, "The opened factory", [&]() -> const TemplateRef& { return templates.GetPreopenMine(value); });
        Preload(loader, "The working factory", [&]() -> const TemplateRef& { return templates.GetMine(value); });
    }
}

void AssetPreloadingSystem::PreloadRewards() {
    // Sets, so that ten enemies with the same loot lead to one lookup. Chests are gathered apart
    // because their template is chosen by chest type, not by reward kind.
    std::set<RewardForKillType> rewards;
    std::set<ChestType> chests;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        Engine::SceneObject* object = cell->GetEntityObject();
        // Containers and closed buildings are combat targets too; the enemy table narrows the
        // cells to real enemies.
        if (cell->GetType() != ObjectType::CombatTarget || !_enemyTable->Has(object)) continue;
        Engine::Ref<RewardContent> content = _rewardContentTable->Get(object);
        if (!content) continue;
        if (content->GetRewardType() == RewardForKillType::Chest) {
            chests.insert(content->GetRewardChestType());
        } else {
            rewards.insert(content->GetRewardType());
        }
    }
    const RewardTemplates& templates = *_rewardTemplates;
    for (RewardForKillType reward : rewards)
        Preload(*_assetLoader, "A loot", [&]() -> const TemplateRef& { return templates.GetTemplate(reward); });
    for (ChestType chest : chests)
        Preload(*_assetLoader, "A chest", [&]() -> const TemplateRef& { return templates.GetChestTemplate(chest); });
}

void AssetPreloadingSystem::PreloadUnits() {
    Utilities::AssetLoader& loader = *_assetLoader;
    const UnitTemplates& templates = *_unitTemplates;
    for (UnitType kind : _unitsController->GetAvailableUnitsTypes()) {
        std::string name = fmt::format("The unit {}", Brennic::DescribeMember(kind));
        Preload(loader, name, [&]() -> const TemplateRef& { return templates.GetTemplate(kind); });
        // Only the first tier's model is loaded here; later ones come one at a time through
        // `PreloadNextUnitModel`.
        Preload(loader, name + " model", [&]() -> const TemplateRef& { return templates.GetModel(kind, 1); });
    }
}

void AssetPreloadingSystem::PreloadSpawners() {
    // A kind listed more than once (to make it likelier) can come from its earliest level on.
    std::map<SpawnerContentType, int> firstLevels;
    // The plain unit's parcel is in no row: it brings every bought unit and the timer's, on every level.
    firstLevels.emplace(SpawnerContentType::Unit, 0);
    for (const SpawningSettingsElement& row : _spawningSettings->GetSpawningContentTypes()) {
        // `emplace` leaves an existing entry alone, so the next line lowers it by hand. Rows of
        // one kind at levels 5 and 2 end with 2, in whichever order they come.
        auto [found, added] = firstLevels.emplace(row.type, row.level);
        if (!added && row.level < found->second) found->second = row.level;
    }
    const int levelIndex = _levelProgress->GetCurrentLevel();
    for (const SpawnerTemplateElement& row : _spawnerTemplates->GetTemplates()) {
        auto found = firstLevels.find(row.Type);
        // The end check has to come first, as `found->second` is read right after it. With a first
        // level of 2, level index 1 skips the row and index 2 loads it.
        if (found == firstLevels.end() || levelIndex < found->second || row.Template.IsEmpty()) continue;
        static_cast<void>(_assetLoader->GetTemplate(row.Template));
    }
}

void AssetPreloadingSystem::PreloadWidgets() {
    const UiLayerBridges& bridges = *_uiLayerBridges;
    for (const auto& [kind, name] : Brennic::GetMembers<UiLayerBridgeType>()) {
        const TemplateRef& key = bridges.GetTemplate(kind);
        if (!key.IsEmpty()) static_cast<void>(_assetLoader->GetTemplate(key));
    }
}

std::vector<Engine::AssetHandle<Engine::AudioClip>> AssetPreloadingSystem::PreloadSounds() {
    std::vector<Engine::AssetHandle<Engine::AudioClip>> loads;
    // Without the settings no sound plays at all, which the sound system reports.
    const Brennic::SoundSettings* settings = Brennic::SoundSettings::GetInstance();
    // The empty list makes the later failure report a loop over nothing.
    if (!settings) return loads;
    // Effects only: the music starts with the game and is loaded by then.
    for (const Brennic::SoundElement& row : settings->sounds) {
        for (const Engine::AssetRef<Engine::AudioClip>& clip : row.clips) {
            // The handle is stored, not dropped as with templates, because a failed load is
            // reported from it a frame later.
            if (!clip.IsEmpty()) loads.push_back(clip.Load());
        }
    }
    return loads;
}

void AssetPreloadingSystem::ReportFailedSounds(const std::vector<Engine::AssetHandle<Engine::AudioClip>>& loads) {
    for (const Engine::AssetHandle<Engine::AudioClip>& load : loads) {
        // Checked only after the wait: asked straight after `Load`, a clip still on its way would
        // not yet show its failure.
        if (load.IsFailed())
            Brennic::DebugSystem::LogError(
                fmt::format("[AssetPreloadingSystem] - A sound is not preloaded: {}", load.GetError()));
    }
}

void AssetPreloadingSystem::PreloadGlyphs() {
    GlyphPreloader glyphs;
    Engine::SceneManager& scenes = Engine::Application::Get().GetScenes();
    // The texts on show: a hidden view or popup draws its few glyphs as it opens, not in a frame of play.
    for (Engine::Scene* scene : scenes.GetScenes()) {
        // `false` leaves inactive objects out, so only sizes now on show are noted.
        for (const auto& root : scene->GetRoots()) glyphs.AddTexts(*root, false);
    }
    // The widget sets that appear in play (over loot, over a building that opens) are made once, inactive, so that
    // nothing of theirs runs, for their texts to be read; they go at the end of the frame.
    Engine::Scene* scene = scenes.GetActiveScene();
    // Without an active scene there is nowhere to build the widget sets, but the sizes noted above
    // are still drawn.
    if (scene) {
        Engine::SceneObject& holder = scene->CreateObject("Widget glyphs");
        // Must come before the first `Instantiate`: a set created under an active holder would
        // start running.
        holder.SetActive(false);
        Engine::Assets& assets = Engine::Application::Get().GetStatic<Engine::Assets>();
        const UiLayerBridges& bridges = *_uiLayerBridges;
        for (const auto& [kind, name] : Brennic::GetMembers<UiLayerBridgeType>()) {
            const TemplateRef& key = bridges.GetTemplate(kind);
            if (key.IsEmpty()) continue;
            // One `try` per set, so a set that cannot be loaded or built does not keep the others
            // from being read.
            try {
                // `LoadNow` gives the template itself instead of a handle, as its texts are read a
                // few lines below.
                Engine::Instantiate(*assets.LoadNow<Engine::Template>(key.GetPath()), &holder);
            } catch (const std::exception& error) {
                Brennic::DebugSystem::LogError(fmt::format(
                    "[AssetPreloadingSystem] - The widget set {} is not preloaded: {}", name, error.what()));
            }
        }
        // `true` is needed here: everything under the inactive holder counts as inactive and would
        // otherwise be left out.
        glyphs.AddTexts(holder, true);
        // Nothing needs the objects any more, since `glyphs` has kept only pixel sizes, not the
        // texts.
        holder.Destroy();
    }
    try {
        // An unreadable font ends the drawing at that face; the error is logged and the level load
        // carries on.
        glyphs.DrawGlyphs();
    } catch (const std::exception& error) {
        Brennic::DebugSystem::LogError(
            fmt::format("[AssetPreloadingSystem] - The glyphs are not preloaded: {}", error.what()));
    }
}

// Meant to be called ahead of the merge that raises the tier. Where the look does not change the
// key may be empty, and then `Preload` starts nothing.
void AssetPreloadingSystem::PreloadNextUnitModel(UnitType unitType, int currentTier) {
    const UnitTemplates& templates = *_unitTemplates;
    Preload(*_assetLoader, fmt::format("The next model of the unit {}", Brennic::DescribeMember(unitType)),
            [&]() -> const TemplateRef& { return templates.GetNextModel(unitType, currentTier); });
}

}  // namespace Gameplay
