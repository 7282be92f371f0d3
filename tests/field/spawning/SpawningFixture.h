/*
 * Gives the spawning tests a running game over a level they control. The constructor writes the
 * templates and fills the settings; Start then registers the component types, brings up the
 * containers through StartRun and Bind, waits out the first value events and builds the level.
 * From there the helpers reach the services through Get, put objects on cells and run frames until
 * something has happened. The settings are fields of the fixture which the container receives as
 * instances, so a test and the run work on the same objects. Helpers that resolve a service need
 * Start first, as the container pointer is null until then.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include "combat/health/RewardContent.h"
#include "data/cards/CardsController.h"
#include "data/content/BuildingTemplates.h"
#include "data/content/LayerMaskes.h"
#include "data/content/LevelPartTemplates.h"
#include "data/content/MovementAnimationSettings.h"
#include "data/content/RewardTemplates.h"
#include "data/content/SpawnerTemplates.h"
#include "data/content/UiLayerBridges.h"
#include "data/content/UnitTemplates.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/formulas/MaximumUnitsCountCalculator.h"
#include "data/formulas/SpawningTimerCalculator.h"
#include "data/formulas/UnitPriceFormula.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "data/settings/ReadSettings.h"
#include "data/settings/SpawningSettings.h"
#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "field/entities/Entity.h"
#include "field/entities/IClickable.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelCellParams.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/input/CameraScrollingSystem.h"
#include "field/level/Enemy.h"
#include "field/level/Level.h"
#include "field/level/SpawnPoint.h"
#include "field/mines/MineSideType.h"
#include "field/preload/AssetPreloadingSystem.h"
#include "field/spawning/BaseSpawner.h"
#include "field/spawning/SoftCurrencyAdsSpawner.h"
#include "field/spawning/SoftCurrencySpawner.h"
#include "field/spawning/SpawnerContent.h"
#include "field/spawning/SpawnerCustomFactories.h"
#include "field/spawning/SpawnerParams.h"
#include "field/spawning/SpawningForAdsBridge.h"
#include "field/spawning/SpawningSystem.h"
#include "field/spawning/ToolSpawner.h"
#include "field/spawning/UnitAdsSpawner.h"
#include "field/spawning/UnitSpawner.h"
#include "field/spawning/UpgradeCurrencyAdsSpawner.h"
#include "field/spawning/UpgradeCurrencySpawner.h"
#include "field/units/Unit.h"
#include "field/units/UnitCustomFactory.h"
#include "field/units/UnitParams.h"
#include "field/units/UnitPurchaseSystem.h"
#include "field/units/UnitsController.h"
#include "framework/resources/PrefsResource.h"
#include "framework/sound/SoundSystem.h"
#include "loop/launch/GameLaunch.h"
#include "loop/level/LevelProgress.h"
#include "loop/level/LevelsList.h"
#include "loop/state/GameStateController.h"
#include "support/game/FieldEffects.h"
#include "support/game/GameRunFixture.h"
#include "ui/rewards/RewardAnimationRig.h"
#include "utilities/app/AppState.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/tables/ComponentTable.h"

// The field's services over a small level, wired as the game wires them: a kept root container with the framework's
// services and values, and a game container with the grid, the units, the spawning, the purchase and what they stand
// on. The level is 9 columns by `rows` rows; the spawn cell is (4, 0), so the serpentine walk goes (4, 0) ... (8, 0),
// then (8, 1) back to (0, 1), and so on up. The content is the test's own and known:
//   spawners   one template per content kind, "templates/spawners/<kind>"; `UnitSpecial` is the special one
//   units      brawler (MeleeWithSplash) and medic (Supporter), each with models from tier 1 and tier 3
//              ("templates/models/<kind>1", "...3"); spearman (BeatsForward) and whirler (BeatsAround), models from
//              tier 1 only
//   blocker    an `Environment` object to take a cell
// Reward flights come from the rewards' rig (`rewardAnimations`), which also brings the game's camera.
// Before `Start` a test may change the settings below and write content; `Start` reads the templates it names.
namespace Gameplay::Testing {

// The level's content kinds (environments, enemies, factories) are not made here.
template <class TProduct, class TParams>
class NoLevelContent final : public Engine::Factory<TProduct, TParams> {
public:
    // Throws instead of giving an empty Ref, so a test that asks for such content by mistake stops
    // at the request and not later at a null.
    Engine::Ref<TProduct> Create(const TParams&) override {
        throw Engine::InvalidOperationError("These tests place no level content");
    }
};

// Makes the grid's cells as plain objects under the level's grid parent.
class SpawningCellFactory final {
public:
    // Called by the grid for each cell. The level is taken from the reference at that moment, so
    // the reference has to be set before the grid is initialised; BuildLevel keeps that order.
    LevelCell& Create(const LevelCellParams& params) {
        Level& level = *_levelReference->GetValue();
        std::shared_ptr<Engine::SceneObject> object =
            Engine::SceneObject::Create(fmt::format("Cell {} {}", params.Coordinate.x, params.Coordinate.y));
        LevelCell& cell = object->AddComponent<LevelCell>();
        // The parent takes over the shared pointer and keeps the cell alive after this method. The
        // object itself does not move, so `cell` stays valid on the next lines.
        level.GetGridParent().GetObject().AddChild(std::move(object));
        // Comes last, so the cell already stands in the level's tree when it receives its
        // parameters.
        cell.Construct(params);
        return cell;
    }

private:
    Engine::Inject<LevelReference> _levelReference;
};

// The paths leave out the ".json" of the files that WriteUnitTemplates writes and have to agree
// with them. SpawnerTests cuts the first `_units` row out of this text by exact match, comma
// included, so a change to its spacing or its place in the list breaks that test.
inline constexpr std::string_view UnitTemplatesJson = R"({
  "_units": [
    {"Type": "MeleeWithSplash", "Template": "templates/units/MeleeWithSplash"},
    {"Type": "Supporter", "Template": "templates/units/Supporter"},
    {"Type": "BeatsForward", "Template": "templates/units/BeatsForward"},
    {"Type": "BeatsAround", "Template": "templates/units/BeatsAround"}],
  "_models": [
    {"Type": "MeleeWithSplash", "TemplateElements": [
      {"Tier": 1, "Template": "templates/models/MeleeWithSplash1"},
      {"Tier": 3, "Template": "templates/models/MeleeWithSplash3"}]},
    {"Type": "Supporter", "TemplateElements": [
      {"Tier": 1, "Template": "templates/models/Supporter1"},
      {"Tier": 3, "Template": "templates/models/Supporter3"}]},
    {"Type": "BeatsForward", "TemplateElements": [{"Tier": 1, "Template": "templates/models/BeatsForward1"}]},
    {"Type": "BeatsAround", "TemplateElements": [{"Tier": 1, "Template": "templates/models/BeatsAround1"}]}]
})";

// Each row needs its counterpart in WriteSpawnerTemplates, which writes the file the path names. A
// new content kind therefore goes into both lists.
inline constexpr std::string_view SpawnerTemplatesJson = R"({"_templates": [
  {"Type": "Unit", "Template": "templates/spawners/Unit"},
  {"Type": "UnitAds", "Template": "templates/spawners/UnitAds"},
  {"Type": "Tool", "Template": "templates/spawners/Tool"},
  {"Type": "SoftCurrency", "Template": "templates/spawners/SoftCurrency"},
  {"Type": "SoftCurrencyAds", "Template": "templates/spawners/SoftCurrencyAds"},
  {"Type": "UpgradeCurrency", "Template": "templates/spawners/UpgradeCurrency"},
  {"Type": "UpgradeCurrencyAds", "Template": "templates/spawners/UpgradeCurrencyAds"},
  {"Type": "UnitSpecial", "Template": "templates/spawners/UnitSpecial"}
]})";

class SpawningFixture : public GameRunFixture {
protected:
    // Runs before SetUp, so the files and settings are in place for a Start made there or in the
    // test's body. What is written here can still be overwritten before Start.
    SpawningFixture() {
        WriteContent("Settings/RewardsSystemSettings.json", R"({"rewards": [
            {"name": "SoftCurrency", "resourceType": "SoftCurrency", "sprite": "sprites/coin"},
            {"name": "SoftCurrencyTotal", "resourceType": "SoftCurrencyTotal", "sprite": "sprites/coin"},
            {"name": "UpgradeCurrency", "resourceType": "UpgradeCurrency", "sprite": "sprites/pill"}]})");
        WriteSpawnerTemplates();
        WriteUnitTemplates();
        WriteContent("templates/blocker.json",
                     R"({"name": "Blocker", "components": [{"type": "Entity", "_type": "Environment"}]})");
        // Gives Level01 to Level10, the numbers padded to two digits. These are only names for the
        // list: the level that is played comes from BuildLevel.
        for (int level = 1; level <= 10; ++level)
            levelsList.levels.emplace_back(fmt::format("templates/levels/Level{:02}", level));
        unitTemplates = ReadSettings<UnitTemplates>(UnitTemplatesJson);
        spawnerTemplates = ReadSettings<SpawnerTemplates>(SpawnerTemplatesJson);
        cardsBalanceSettings.Bind(cardsSettings);
        // Long timers, so that the spawners on the grid are the ones a test asked for. A test
        // about the timers sets its own values before Start.
        spawningSettings.generalTimer = 600.0f;
        spawningSettings.specialTimer = {1000.0f, 1000.0f};
    }

    // Brings up a run on the 0-based level `levelIndex` and builds a level of `rows` rows; the values' first events
    // are past.
    void Start(int levelIndex = 0, int rows = 4) {
        // The types belong to the application, and one known component stands for the whole set:
        // if UnitSpawner is there, the content was registered before and is not registered again.
        // This has to precede the loading of templates, which name components by these types.
        auto& types = _app.Get().GetStatic<Engine::ContentTypes>();
        if (!types.FindComponent("UnitSpawner")) Gameplay::RegisterGameContent(types);
        // Stored before the run is brought up, so that the services that read the progress find
        // this level when they are made.
        GetPreferences().SetInt("ProgressLevel", levelIndex);
        // Made outside every container, as the camera needs the input, which these tests do not bring up.
        CameraScrolling() = std::make_shared<CameraScrollingSystem>();
        // Bind is run by StartRun while it sets up the game's container. The container's address
        // is kept for Get, so no helper that resolves a service can be used before this line has
        // finished.
        _game = &StartRun([this](Engine::Container& c) { Bind(c); });
        // One frame more than the delay of the first event, so a test that subscribes afterwards
        // hears the changes it makes and not the starting values.
        _app.RunFrames(Brennic::PrefsResource<int>::FirstEventDelayFrames + 1);
        // Last, because building the level resolves the level reference and the grid from the
        // container.
        BuildLevel(rows);
    }

    template <class T>
    [[nodiscard]] T& Get() {
        return _game->Resolve<T>();
    }

    [[nodiscard]] LevelGrid& GetGrid() { return Get<LevelGrid>(); }
    [[nodiscard]] LevelCell& Cell(int x, int y) { return GetGrid().GetLevelCellByCoordinate({x, y}); }
    [[nodiscard]] UnitsController& GetUnits() { return Get<UnitsController>(); }
    [[nodiscard]] SpawningSystem& GetSpawning() { return Get<SpawningSystem>(); }
    [[nodiscard]] SoftCurrencySystem& GetCoins() { return Get<SoftCurrencySystem>(); }
    [[nodiscard]] Utilities::AssetLoader& GetLoader() { return Get<Utilities::AssetLoader>(); }
    [[nodiscard]] Level& GetLevel() { return *Get<LevelReference>().GetValue(); }
    [[nodiscard]] Engine::Assets& GetAssets() { return _app.Get().GetStatic<Engine::Assets>(); }

    void SetState(GameplayStateType state) { Get<GameStateController>().SetCurrentState(state); }

    // Makes the object of a template (written under the content folder) and puts it on the cell.
    Engine::SceneObject& Place(std::string_view templatePath, LevelCell& cell, int tier = 1) {
        // LoadNow gives the template within the call and no frame is run, so a test can fill cells
        // between two steps without time passing for its spawners.
        auto made = GetAssets().LoadNow<Engine::Template>(templatePath);
        Engine::SceneObject& object = Engine::Instantiate(*made, &cell.GetObject());
        cell.PlaceObject(&object, true, true);
        // The tier is set once the object is on its cell. An object without an Entity is placed
        // all the same, and the tier is then ignored.
        if (Entity* entity = object.GetComponent<Entity>()) entity->SetTier(tier);
        return object;
    }
    // Takes every cell of the rows from `fromRow` on with a blocker.
    void Block(int fromRow, int toRow) {
        // Both ends count, so Block(0, 3) fills a level of four rows. Cells that hold something
        // are passed over, which leaves a test's spawners and units where they are.
        for (int y = fromRow; y <= toRow; ++y)
            for (int x = 0; x < 9; ++x)
                if (Cell(x, y).GetType() == ObjectType::None) Place("templates/blocker", Cell(x, y));
    }

    // Runs a task to its end, a frame at a time (at most two seconds of frames), and gives its result.
    template <class T>
    T Finish(Engine::Task<T> task) {
        // At 60 frames a second, 120 frames are the two seconds. The task is asked before each
        // frame, so one that is already done costs no time.
        for (int frame = 0; frame < 120 && !task.IsDone(); ++frame) _app.RunFrames(1);
        EXPECT_TRUE(task.IsDone());
        return task.GetResult();
    }
    // Runs frames until `condition` holds, at most two seconds of them.
    bool RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 120 && !condition(); ++frame) _app.RunFrames(1);
        // Asked once more after the loop, so a condition that comes true in the last frame still
        // counts. It may be called up to 122 times and should therefore change nothing.
        return condition();
    }
    // Frames of play: the spawning ticks after each, as the game loop ticks it.
    void Play(double seconds) {
        // Adding 0.5 rounds to the nearest frame where the cast alone would cut off: 0.33 seconds
        // are 19.8 frames, which becomes 20.3 and then 20 instead of 19.
        int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            _app.RunFrames(1);
            // Ticked by hand, as Finish, RunUntil and a bare RunFrames make no such call. A test
            // that waits for a spawning timer has to use Play.
            GetSpawning().Tick();
        }
    }

    // The spawner standing on a cell; null when none does.
    template <class T = BaseSpawner>
    [[nodiscard]] T* SpawnerOn(LevelCell& cell) {
        // Null stands for an empty cell and also for one taken by something else, such as a
        // blocker, so it does not prove that the cell is free. A narrower T also gives null for a
        // spawner of another class.
        Engine::SceneObject* object = cell.GetEntityObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
    [[nodiscard]] Unit* UnitOn(LevelCell& cell) {
        Engine::SceneObject* object = cell.GetEntityObject();
        return object ? object->GetComponent<Unit>() : nullptr;
    }
    // The cells on which something of `type` stands, in the grid's order.
    [[nodiscard]] std::vector<glm::ivec2> CellsOf(ObjectType type) {
        // Goes by the type the cell reports, so a tool spawner is found under Tool and not under
        // Spawner. Tests that compare with ElementsAre depend on the grid's order.
        std::vector<glm::ivec2> found;
        for (LevelCell* cell : GetGrid().GetCellList())
            if (cell->GetType() == type) found.push_back(cell->GetCoordinate());
        return found;
    }

    // Bind hands the container these fields themselves, so a test changes the run's settings by
    // assigning to them. Changes made before Start also reach the services that read them while
    // being made.
    LevelsList levelsList;
    LayerMaskes layerMaskes;
    MovementAnimationSettings movementAnimationSettings;
    LevelPartTemplates levelPartTemplates;
    BuildingTemplates buildingTemplates;
    RewardTemplates rewardTemplates;
    CardsSettings cardsSettings;
    CardsBalanceSettings cardsBalanceSettings;
    QuantitativeUnitSettings quantitativeUnitSettings;
    SpawningSettings spawningSettings;
    UnitTemplates unitTemplates;
    SpawnerTemplates spawnerTemplates;
    UiLayerBridges uiLayerBridges;
    // The callback holds `this`, which ties the helper to this one fixture object. WriteContent
    // belongs to the base class, which is complete before these members are built, so it may be
    // called even from their constructors.
    FieldEffects effects{[this](std::string_view path, std::string_view text) { WriteContent(path, text); }};
    RewardAnimationRig rewardAnimations{
        [this](std::string_view path, std::string_view text) { WriteContent(path, text); }};

private:
    void WriteSpawnerTemplates() {
        // The content kind and the component are kept apart because they can differ: UnitSpecial
        // is carried by the same UnitSpawner as Unit and stands out only by its special type.
        struct Kind {
            const char* content;
            const char* component;
            const char* objectType;
            const char* special;
        };
        // Tool is the one row whose entity type is not Spawner, and that type is what its cell
        // reports.
        const Kind kinds[] = {{"Unit", "UnitSpawner", "Spawner", "Simple"},
                              {"UnitAds", "UnitAdsSpawner", "Spawner", "Simple"},
                              {"Tool", "ToolSpawner", "Tool", "Simple"},
                              {"SoftCurrency", "SoftCurrencySpawner", "Spawner", "Simple"},
                              {"SoftCurrencyAds", "SoftCurrencyAdsSpawner", "Spawner", "Simple"},
                              {"UpgradeCurrency", "UpgradeCurrencySpawner", "Spawner", "Simple"},
                              {"UpgradeCurrencyAds", "UpgradeCurrencyAdsSpawner", "Spawner", "Simple"},
                              {"UnitSpecial", "UnitSpawner", "Spawner", "Special"}};
        for (const Kind& kind : kinds) {
            // Doubled braces are fmt's way to write a single one. The last row, for example, gives
            // UnitSpecial.json with an object named "UnitSpecialParcel", the types "Spawner",
            // "UnitSpecial" and "Special", and a UnitSpawner component.
            WriteContent(fmt::format("templates/spawners/{}.json", kind.content),
                         fmt::format(R"({{"name": "{0}Parcel", "components": [
                             {{"type": "Entity", "_type": "{2}"}},
                             {{"type": "SpawnerContent", "_type": "{0}", "_specialType": "{3}"}},
                             {{"type": "{1}"}}]}})",
                                     kind.content, kind.component, kind.objectType, kind.special));
        }
    }

    void WriteUnitTemplates() {
        for (const char* kind : {"MeleeWithSplash", "Supporter", "BeatsForward", "BeatsAround"}) {
            WriteContent(fmt::format("templates/units/{}.json", kind), fmt::format(R"({{"name": "{0}", "components": [
                             {{"type": "Entity", "_type": "Unit"}},
                             {{"type": "Unit", "_type": "{0}"}},
                             {{"type": "UnitModelUpdater"}}]}})",
                                                                                   kind));
            // Tier 3 files are written for all four kinds, though UnitTemplatesJson names them for
            // the first two only. A model is a bare object whose name, such as "Supporter3", tells
            // a test which one was put up.
            for (int tier : {1, 3})
                WriteContent(fmt::format("templates/models/{}{}.json", kind, tier),
                             fmt::format(R"({{"name": "{}{}"}})", kind, tier));
        }
    }

    // Binds the fixture's own objects first, then the services, the component tables and the
    // factories, and last the reward rig. A service that gains a new dependency needs that bound
    // here as well, or it cannot be resolved in these tests.
    void Bind(Engine::Container& c) {
        // The state is a component, so it is added to the container's own object, which owns it;
        // the container is given a reference.
        Utilities::AppState& appState = c.GetObject().AddComponent<Utilities::AppState>();
        c.BindInstance(appState).AsSelf();
        c.BindInstance(levelsList).AsSelf();
        c.BindInstance(layerMaskes).AsSelf();
        c.BindInstance(movementAnimationSettings).AsSelf();
        c.BindInstance(levelPartTemplates).AsSelf();
        c.BindInstance(buildingTemplates).AsSelf();
        c.BindInstance(rewardTemplates).AsSelf();
        c.BindInstance(cardsSettings).AsSelf();
        c.BindInstance(cardsBalanceSettings).AsSelf();
        c.BindInstance(quantitativeUnitSettings).AsSelf();
        c.BindInstance(spawningSettings).AsSelf();
        c.BindInstance(unitTemplates).AsSelf();
        c.BindInstance(spawnerTemplates).AsSelf();
        c.BindInstance(uiLayerBridges).AsSelf();
        // Dereferences the shared pointer, which is empty until Start has filled it.
        c.BindInstance(*CameraScrolling()).AsSelf();
        effects.Bind(c);

        c.Bind<GameStateController>().AsSelf();
        // Made by a method because its constructor wants the audio sources, and these tests have
        // none to give beyond a default set.
        c.Bind<Brennic::SoundSystem>()
            .FromMethod([] { return std::make_unique<Brennic::SoundSystem>(Brennic::AudioSources{}); })
            .AsSelf();
        c.Bind<Utilities::AssetLoader>().AsSelf();
        c.Bind<SoftCurrencySystem>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
        c.Bind<UpgradeCurrencySystem>().AsSelf();
        c.Bind<LevelProgress>().AsSelf();
        c.Bind<LevelReference>().AsSelf().Eager();
        c.Bind<LevelGrid>().AsSelf().Eager();
        c.Bind<AssetPreloadingSystem>().AsSelf();
        c.Bind<UnitsController>().AsSelf().Eager();
        c.Bind<SpawningSystem>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
        c.Bind<SpawningForAdsBridge>().AsSelf();
        c.Bind<UnitPurchaseSystem>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
        c.Bind<CardsController>().AsSelf();

        c.Bind<Utilities::ComponentTable<Entity>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<Unit>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<LevelCell>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<IClickable>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<MineSideType>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<SpawnerContent>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<Enemy>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<RewardContent>>().AsSelf().Eager();

        // Cells come from the plain factory above and need no template, so `levelPartTemplates`
        // can stay as it is by default.
        c.BindFactory<LevelCell, LevelCellParams, SpawningCellFactory>();
        // These five kinds can be asked for but not made. The blocker is not affected: it is an
        // Entity of type Environment that Place makes from a template, without this factory.
        BindNoContent<Environment, EnvironmentParams>(c);
        BindNoContent<Enemy, EnemyParams>(c);
        BindNoContent<HeadOffice, HeadOfficeParams>(c);
        BindNoContent<ClosedMine, ClosedMineParams>(c);
        BindNoContent<Building, ClosedBuildingParams>(c);
        // A plain spawner and its advertisement twin take the same parameter type, so it is the
        // product type that tells their bindings apart.
        c.BindFactory<UnitSpawner, UnitSpawnerParams, UnitSpawnerCustomFactory>();
        c.BindFactory<UnitAdsSpawner, UnitSpawnerParams, UnitSpawnerAdsCustomFactory>();
        c.BindFactory<ToolSpawner, ToolSpawnerParams, ToolSpawnerCustomFactory>();
        c.BindFactory<SoftCurrencySpawner, SoftCurrencySpawnerParams, SoftCurrencySpawnerCustomFactory>();
        c.BindFactory<SoftCurrencyAdsSpawner, SoftCurrencySpawnerParams, SoftCurrencyAdsSpawnerCustomFactory>();
        c.BindFactory<UpgradeCurrencySpawner, UpgradeCurrencySpawnerParams, UpgradeCurrencySpawnerCustomFactory>();
        c.BindFactory<UpgradeCurrencyAdsSpawner, UpgradeCurrencySpawnerParams,
                      UpgradeCurrencyAdsSpawnerCustomFactory>();
        c.BindFactory<Unit, UnitParams, UnitCustomFactory>();

        c.Bind<UnitPriceFormula>().As<IUnitPriceFormula>();
        c.Bind<SpawningTimerCalculator>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
        c.Bind<MaximumUnitsCountCalculator>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
        // The rig is given the same scene BuildLevel puts the level in, so its camera can project
        // the position of a spawner to the screen.
        rewardAnimations.Bind(c, GetGameScene());
    }

    template <class TProduct, class TParams>
    static void BindNoContent(Engine::Container& c) {
        // Bound as the abstract Engine::Factory, so a service that wants the factory can be made;
        // the exception comes only when Create is called.
        c.Bind<Engine::Factory<TProduct, TParams>>()
            .FromMethod([] { return std::make_unique<NoLevelContent<TProduct, TParams>>(); })
            .AsSelf();
    }

    // Rows 0 .. rows - 1 between the level's edges, the spawn point over the middle of the first row.
    void BuildLevel(int rows) {
        // The edges lie on the first and the last row, hence rows - 1: four rows put them at z = 0
        // and z = 3, one unit apart per row. The edge and parent fields refer to the children by
        // name, so both have to be renamed together.
        WriteContent("templates/level.json", fmt::format(R"({{"name": "Level", "components": [
            {{"type": "Level", "_downEdge": "Down", "_upEdge": "Up", "_gridParent": "Grid"}}],
            "children": [
              {{"name": "Down", "position": [0, 0, 0]}},
              {{"name": "Up", "position": [0, 0, {}]}},
              {{"name": "Grid"}},
              {{"name": "SpawnPoint", "position": [0, 0, 0], "components": [{{"type": "SpawnPoint"}}]}}]}})",
                                                         rows - 1));
        auto made = GetAssets().LoadNow<Engine::Template>("templates/level");
        Engine::SceneObject& root = Engine::Instantiate(*made, GetGameScene());
        Level& level = *root.GetComponent<Level>();
        // Set before the grid is initialised, because the cell factory reads the level from this
        // reference for each cell it makes.
        Get<LevelReference>().SetValue(&level);
        // Unlike the edges, the spawn point is not named in the Level component, so it is looked
        // up among the children and handed over here.
        level.SetSpawnPoint(root.FindChild("SpawnPoint")->GetComponent<SpawnPoint>());
        GetGrid().Initialize();
        // The cell exists only after Initialize. Column 4 is the middle of 0 to 8.
        GetGrid().SetSpawnPoint(&Cell(4, 0));
    }

    // Given to the container, which does not own it: it must outlive the application, so the next run replaces it.
    static std::shared_ptr<CameraScrollingSystem>& CameraScrolling() {
        // One pointer for the whole test program, made on first use and empty until the first
        // Start. As a static it outlasts each fixture, which a field would not.
        static std::shared_ptr<CameraScrollingSystem> camera;
        return camera;
    }

    // Not owned: points to the container StartRun gave back. Null before Start, and set anew by
    // each call to it.
    Engine::Container* _game = nullptr;
};

}  // namespace Gameplay::Testing
