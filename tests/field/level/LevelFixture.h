#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "combat/health/DeathMark.h"
#include "combat/health/Health.h"
#include "combat/health/RewardContent.h"
#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/CardsController.h"
#include "data/cards/MineRequiredCard.h"
#include "data/content/InputSettings.h"
#include "data/content/LayerMaskes.h"
#include "data/content/LevelPartTemplates.h"
#include "data/content/MovementAnimationSettings.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/formulas/MineIncomeCalculator.h"
#include "data/formulas/MiningDurationCalculator.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/MineBalanceSettings.h"
#include "data/settings/ReadSettings.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelCellCustomFactory.h"
#include "field/grid/LevelCellParams.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/level/Building.h"
#include "field/level/BuildingCustomFactory.h"
#include "field/level/ClosedMine.h"
#include "field/level/ClosedMineCustomFactory.h"
#include "field/level/Enemy.h"
#include "field/level/EnemyCustomFactory.h"
#include "field/level/Environment.h"
#include "field/level/EnvironmentCustomFactory.h"
#include "field/level/EnvironmentParams.h"
#include "field/level/HeadOffice.h"
#include "field/level/HeadOfficeCustomFactory.h"
#include "field/level/HeadOfficeParams.h"
#include "field/level/Level.h"
#include "field/level/LevelCustomFactory.h"
#include "field/level/LevelLoader.h"
#include "field/level/LevelParams.h"
#include "field/mines/Mine.h"
#include "field/mines/MineCustomFactory.h"
#include "field/mines/SpecialResource.h"
#include "field/records/FactoryParams.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/sound/SoundSystem.h"
#include "loop/launch/GameLaunch.h"
#include "loop/level/LevelProgress.h"
#include "loop/level/LevelsList.h"
#include "support/game/GameRunFixture.h"
#include "ui/rewards/RewardAnimationRig.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/tables/ComponentTable.h"

// A level of ten rows (its edges at z 0 and 9) with the services of the field wired as the game wires them, over a
// content folder of the test's own: the cell template, two level templates (one reading levels/test.json, which a
// test writes before `Start`, and one without content) and small templates of what stands on the grid. Cells are on
// layer 8 and the colliders of grid objects on layer 9, as the test's LayerMaskes say. Every grid object's collider
// covers exactly its footprint, and its pivot is the footprint's centre, except the head office's, which is its
// bottom middle cell, with the spawn point there. Reward flights and grade labels come from the rewards' rig
// (`rewardAnimations`), which also brings the game's camera.
//   templates/zombie        1x1 CombatTarget enemy with health and loot
//   templates/crate         as zombie, another GUID
//   templates/wall          2x1 decoration
//   templates/head-office   5x2 head office: an active, manual factory of no resource, with its spawn point
//   templates/closed-factory 2x2 closed factory: CombatTarget, an inactive factory inside, a required card of tier 2
//   templates/closed-border 5x1 closed border, CombatTarget
//   templates/exit          3x2 level finish, a Building
//   templates/factory       2x2 working factory: active, manual, Water
//   templates/unit          1x1 Unit (not in LevelPartTemplates)
//   templates/broken        a template that cannot be loaded
namespace Gameplay::Testing {

inline constexpr int CellLayer = 8;
inline constexpr int EntityLayer = 9;
inline constexpr float UpEdge = 9.0f;

// A grid object's template on the entity layer, with a collider over its footprint: `components` is a JSON list of
// its components after the `Entity` and the collider, `children` one of its children.
inline std::string GridObjectTemplate(std::string_view type, glm::ivec2 footprint, glm::vec2 colliderCentre,
                                      std::string_view components, std::string_view children = "") {
    return fmt::format(
        R"({{"name": "Object", "layer": {}, "components": [{{"type": "Entity", "_type": "{}"}},
            {{"type": "BoxCollider", "center": [{}, 0, {}], "size": [{}, 1, {}]}}{}], "children": [{}]}})",
        EntityLayer, type, colliderCentre.x, colliderCentre.y, footprint.x - 0.1f, footprint.y - 0.1f,
        components.empty() ? "" : fmt::format(", {}", components), children);
}

class LevelFixture : public GameRunFixture {
protected:
    LevelFixture() {
        WriteContent("Settings/RewardsSystemSettings.json", R"({"rewards": [
            {"name": "SoftCurrency", "resourceType": "SoftCurrency", "sprite": "sprites/coin"},
            {"name": "SoftCurrencyTotal", "resourceType": "SoftCurrencyTotal", "sprite": "sprites/coin"},
            {"name": "UpgradeCurrency", "resourceType": "UpgradeCurrency", "sprite": "sprites/pill"}]})");
        WriteContent("templates/cell.json", fmt::format(R"({{"name": "Cell", "layer": {}, "components": [
            {{"type": "LevelCell"}}, {{"type": "BoxCollider", "size": [1, 0.1, 1]}}]}})",
                                                        CellLayer));
        WriteContent("levels/test.json", EmptyContent);
        WriteLevelTemplate("templates/level.json", "levels/test.json");
        WriteLevelTemplate("templates/level-without-content.json", "");
        WriteContent("templates/zombie.json", GridObjectTemplate("CombatTarget", {1, 1}, {0, 0},
                                                                 R"({"type": "Enemy"}, {"type": "Health"},
                                                                    {"type": "RewardContent"})"));
        WriteContent("templates/crate.json", GridObjectTemplate("CombatTarget", {1, 1}, {0, 0},
                                                                R"({"type": "Enemy"}, {"type": "Health"},
                                                                   {"type": "RewardContent"})"));
        WriteContent("templates/wall.json",
                     GridObjectTemplate("Environment", {2, 1}, {0, 0}, R"({"type": "Environment"})"));
        WriteContent("templates/head-office.json",
                     GridObjectTemplate("Mine", {5, 2}, {0, 0.5f}, R"({"type": "HeadOffice"}, {"type": "Mine"},
                        {"type": "MineState", "_isActive": true}, {"type": "SpecialResource", "Type": "None"},
                        {"type": "MineRequiredCard", "Type": "Shelter"}, {"type": "BuildingOpeningCard"})",
                                        R"({"name": "SpawnPoint", "components": [{"type": "SpawnPoint"}]})"));
        WriteContent("templates/closed-factory.json",
                     GridObjectTemplate("CombatTarget", {2, 2}, {0, 0}, R"({"type": "ClosedMine"}, {"type": "Health"},
                        {"type": "RewardContent", "RewardType": "LargeUpgradeCurrency"}, {"type": "SpecialResource"},
                        {"type": "MineRequiredCard", "Tier": 2}, {"type": "BuildingOpeningCard"},
                        {"type": "Mine"}, {"type": "MineState", "_isActive": false})"));
        WriteContent("templates/closed-border.json",
                     GridObjectTemplate("CombatTarget", {5, 1}, {0, 0}, R"({"type": "Building"},
                        {"type": "BorderBuilding"}, {"type": "Health"}, {"type": "BuildingOpeningCard"},
                        {"type": "RewardContent"})"));
        WriteContent("templates/exit.json", GridObjectTemplate("Building", {3, 2}, {0, 0}, R"({"type": "Building"},
                        {"type": "LevelFinishBuilding"}, {"type": "BuildingOpeningCard"}, {"type": "RewardContent"})"));
        WriteContent("templates/factory.json", GridObjectTemplate("Mine", {2, 2}, {0, 0}, R"({"type": "Mine"},
                        {"type": "MineState", "_isActive": true}, {"type": "SpecialResource", "Type": "Water"},
                        {"type": "MineRequiredCard", "Type": "Water"}, {"type": "BuildingOpeningCard"})"));
        WriteContent("templates/unit.json", GridObjectTemplate("Unit", {1, 1}, {0, 0}, ""));
        WriteContent("templates/broken.json", R"({"name": "Broken", "components": [{"type": "NoSuchComponent"}]})");
        cardsBalanceSettings.Bind(cardsSettings);
        inputSettings.LevelCellTemplate = TemplateRef("templates/cell");
        layerMaskes.Cell = 1u << CellLayer;
        layerMaskes.GameEntity = 1u << EntityLayer;
        movementAnimationSettings.UnitMovementDuration = 0.1f;
        levelsList.levels.emplace_back("templates/level");
    }

    static constexpr std::string_view EmptyContent =
        R"({"Environments": [], "Enemies": [], "HeadOffice": null, "Mines": [], "Buildings": []})";

    // A level template whose edges lie at z 0 and `upEdge`; `content` is the path of its level file, or empty.
    void WriteLevelTemplate(std::string_view path, std::string_view content, float upEdge = UpEdge) {
        WriteContent(path, fmt::format(R"({{"name": "Level",
            "components": [{{"type": "Level", "_downEdge": "DownEdge", "_upEdge": "UpEdge", "_gridParent": "Grid",
                             "LevelContent": "{}"}}],
            "children": [{{"name": "DownEdge"}}, {{"name": "UpEdge", "position": [0, 0, {}]}}, {{"name": "Grid"}}]}})",
                                       content, upEdge));
    }

    // Brings up a run with the field's services; what the test wrote and set before is what it finds.
    void Start() {
        Gameplay::RegisterGameContent(_app.Get().GetStatic<Engine::ContentTypes>());
        levelPartTemplates = ReadSettings<LevelPartTemplates>(R"({"_elements": [
            {"Key": "templates/zombie"}, {"Key": "templates/crate"}, {"Key": "templates/wall"},
            {"Key": "templates/head-office"}, {"Key": "templates/closed-factory"}, {"Key": "templates/closed-border"},
            {"Key": "templates/exit"}, {"Key": "templates/factory"}, {"Key": "templates/broken"}]})");
        _game = &StartRun([this](Engine::Container& c) {
            c.BindInstance(inputSettings).AsSelf();
            c.BindInstance(layerMaskes).AsSelf();
            c.BindInstance(levelsList).AsSelf();
            c.BindInstance(mineBalanceSettings).AsSelf();
            c.BindInstance(levelPartTemplates).AsSelf();
            c.BindInstance(movementAnimationSettings).AsSelf();
            c.BindInstance(cardsSettings).AsSelf();
            c.BindInstance(cardsBalanceSettings).AsSelf();
            c.Bind<SoftCurrencySystem>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
            c.Bind<UpgradeCurrencySystem>().AsSelf();
            c.Bind<LevelProgress>().AsSelf();
            c.Bind<LevelLoader>().AsSelf();
            c.Bind<LevelReference>().AsSelf().Eager();
            c.Bind<LevelGrid>().AsSelf().Eager();
            c.Bind<CardsController>().AsSelf();
            c.Bind<Utilities::AssetLoader>().AsSelf();
            c.Bind<Brennic::SoundSystem>().AsSelf().FromMethod(
                [] { return std::make_unique<Brennic::SoundSystem>(Brennic::AudioSources{}); });
            c.Bind<Utilities::ComponentTable<Entity>>().AsSelf().Eager();
            c.Bind<Utilities::ComponentTable<LevelCell>>().AsSelf().Eager();
            c.Bind<Utilities::ComponentTable<Health>>().AsSelf().Eager();
            c.Bind<Utilities::ComponentTable<Mine>>().AsSelf().Eager();
            c.Bind<Utilities::ComponentTable<SpecialResource>>().AsSelf().Eager();
            c.Bind<Utilities::ComponentTable<MineRequiredCard>>().AsSelf().Eager();
            c.Bind<Utilities::ComponentTable<BuildingOpeningCard>>().AsSelf().Eager();
            c.Bind<Utilities::ComponentTable<RewardContent>>().AsSelf().Eager();
            c.Bind<Utilities::ComponentTable<Enemy>>().AsSelf().Eager();
            c.Bind<Utilities::ComponentTable<DeathMark>>().AsSelf().Eager();
            c.BindFactory<Level, LevelParams, LevelCustomFactory>();
            c.BindFactory<LevelCell, LevelCellParams, LevelCellCustomFactory>();
            c.BindFactory<HeadOffice, HeadOfficeParams, HeadOfficeCustomFactory>();
            c.BindFactory<Environment, EnvironmentParams, EnvironmentCustomFactory>();
            c.BindFactory<Enemy, EnemyParams, EnemyCustomFactory>();
            c.BindFactory<ClosedMine, ClosedMineParams, ClosedMineCustomFactory>();
            c.BindFactory<Building, ClosedBuildingParams, BuildingCustomFactory>();
            c.BindFactory<Mine, MineParams, MineCustomFactory>();
            c.Bind<MineIncomeCalculator>().AsSelf();
            c.Bind<MiningDurationCalculator>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
            rewardAnimations.Bind(c, GetGameScene());
        });
        _app.RunFrames(Brennic::PrefsResource<int>::FirstEventDelayFrames + 1);
        // In the game the game scene is the active one, where levels are made; here the initialization scene was
        // made first, and its container has moved to the kept scene, so it goes.
        Engine::SceneManager& scenes = _app.Get().GetScenes();
        scenes.UnloadScene(*scenes.FindScene("Initialization"));
        ASSERT_EQ(scenes.GetActiveScene(), &GetGameScene());
    }

    template <class T>
    [[nodiscard]] T& Get() {
        return _game->Resolve<T>();
    }

    // Runs frames until the task ends; a task that is still running after `maxFrames` fails the test.
    template <class T>
    T Finish(Engine::Task<T>& task, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames && !task.IsDone(); ++frame) _app.RunFrames(1);
        EXPECT_TRUE(task.IsDone()) << "the task still runs after " << maxFrames << " frames";
        if constexpr (std::is_void_v<T>) {
            if (task.IsDone()) task.GetResult();
        } else {
            if (task.IsDone()) return task.GetResult();
            return T{};
        }
    }

    // The level of templates/level, made and loaded as the game loads it.
    Level& LoadLevel() {
        Engine::Task<Engine::Ref<Level>> task = Get<LevelLoader>().InitializeTask();
        Engine::Ref<Level> level = Finish(task);
        if (!level) throw std::runtime_error("the level did not load");
        return *level;
    }

    // A level without content; `Place` what should stand on it, then `BuildGrid` (once: the game builds a level's
    // grid once).
    Level& MakeLevel() {
        auto source = TemplateRef("templates/level-without-content").LoadNow();
        Level& level = *Get<Engine::Factory<Level, LevelParams>>().Create(LevelParams{source});
        _app.RunFrames(1);
        return level;
    }
    LevelGrid& BuildGrid() {
        LevelGrid& grid = Get<LevelGrid>();
        grid.Initialize();
        return grid;
    }
    Level& MakeLevelWithGrid() {
        Level& level = MakeLevel();
        BuildGrid();
        return level;
    }

    // A copy of a template under the level's grid parent, at `position`.
    Engine::SceneObject& Place(std::string_view templatePath, glm::vec3 position) {
        auto source = TemplateRef(std::string(templatePath)).LoadNow();
        Level& level = *Get<LevelReference>().GetValue();
        Engine::SceneObject& object = Engine::Instantiate(*source, &level.GetGridParent().GetObject());
        object.GetTransform().SetPosition(position);
        return object;
    }

    // Fails the test for every error line logged so far.
    void ExpectNoErrors() {
        for (const std::string& line : _app.GetLog().GetErrors()) ADD_FAILURE() << "logged: " << line;
    }

    [[nodiscard]] LevelCell& Cell(int x, int y) { return Get<LevelGrid>().GetLevelCellByCoordinate({x, y}); }

    // The coordinates of `cells`, in order.
    [[nodiscard]] static std::vector<glm::ivec2> Coordinates(const std::vector<LevelCell*>& cells) {
        std::vector<glm::ivec2> coordinates;
        for (const LevelCell* cell : cells) coordinates.push_back(cell ? cell->GetCoordinate() : glm::ivec2(-1));
        return coordinates;
    }

    InputSettings inputSettings;
    LayerMaskes layerMaskes;
    MovementAnimationSettings movementAnimationSettings;
    LevelsList levelsList;
    LevelPartTemplates levelPartTemplates;
    CardsSettings cardsSettings = ReadSettings<CardsSettings>(R"({"_elements": [
        {"CardName": "Shelter", "CardType": "Shelter", "RareType": "Common"},
        {"CardName": "Water", "CardType": "Water", "RareType": "Common"}]})");
    CardsBalanceSettings cardsBalanceSettings = ReadSettings<CardsBalanceSettings>(R"({"_elements": [
        {"RareType": "Common", "Settings": [{"Tier": 0, "Multiplier": 1, "CardsNeeded": 0, "UpgradeCurrencyNeeded": 0}]}]})");
    RewardAnimationRig rewardAnimations{
        [this](std::string_view path, std::string_view text) { WriteContent(path, text); }};
    // Water mines 7 coins a tier, times 1 up to tier 9, 3 from 10, 9 from 20; the head office's resource 1 a tier.
    MineBalanceSettings mineBalanceSettings = ReadSettings<MineBalanceSettings>(R"({
        "DurationOfExtraction": [10.0, 20.0, 60.0],
        "MaxTier": 25,
        "_incomes": [{"Type": "Water", "Income": "7"}, {"Type": "None", "Income": "1"}],
        "_multipliers": [
            {"Type": "Water", "_elementsByTier": [{"Tier": [1, 9], "MultiplierValue": "1"},
                {"Tier": [10, 19], "MultiplierValue": "3"}, {"Tier": [20, 25], "MultiplierValue": "9"}]},
            {"Type": "None", "_elementsByTier": [{"Tier": [1, 1000], "MultiplierValue": "1"}]}]
    })");

private:
    Engine::Container* _game = nullptr;
};

}  // namespace Gameplay::Testing
