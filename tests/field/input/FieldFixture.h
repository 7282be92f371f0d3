#pragma once

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "combat/objects/UnitCombatController.h"
#include "combat/objects/UnitKnockdownController.h"
#include "combat/objects/UnitOneTimeHealthRestorer.h"
#include "combat/patterns/IAmplifier.h"
#include "data/cards/CardServicesFixture.h"
#include "data/cards/CardsController.h"
#include "data/chests/ChestController.h"
#include "data/content/InputSettings.h"
#include "data/content/LayerMaskes.h"
#include "data/content/LevelPartTemplates.h"
#include "data/content/MovementAnimationSettings.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/formulas/MaximumUnitsCountCalculator.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/ChestsSettings.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "data/settings/ReadSettings.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/Entity.h"
#include "field/entities/IClickable.h"
#include "field/entities/IFakeMovable.h"
#include "field/entities/IMovable.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelCellParams.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/highlight/LevelGridLightningController.h"
#include "field/input/CameraScrollingSystem.h"
#include "field/input/CellClickSystem.h"
#include "field/input/InputSystem.h"
#include "field/input/RewardEntity.h"
#include "field/input/RewardEntityCustomFactory.h"
#include "field/level/HeadOffice.h"
#include "field/level/Level.h"
#include "field/movement/CellDragAndDropSystem.h"
#include "field/records/FactoryParams.h"
#include "field/units/Unit.h"
#include "field/units/UnitsController.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/rewards/RewardsSystem.h"
#include "framework/sound/SoundSystem.h"
#include "loop/launch/GameLaunch.h"
#include "loop/level/LevelProgress.h"
#include "loop/level/LevelsList.h"
#include "support/game/FieldEffects.h"
#include "support/game/GameRunFixture.h"
#include "ui/rewards/RewardAnimationRig.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/sides/SideType.h"
#include "utilities/tables/ComponentTable.h"

// The field's input over a real grid: the game's values and services under a kept root container, a game container
// with the grid, its cells (flat colliders on the cell layer, made from a template as the game makes them), the
// input, camera, click and drag services, the unit count and the chest and reward services, and a level template with
// its two edges. The camera is the game's: orthographic, size 8.53 with the width kept, pitched 50 degrees at y = 20.
// Each frame runs the input and the camera as the game loop does in play, unless a test stops them. The sound settings
// know the coin and merge effects alone, each ringing long enough to be counted among the playing voices. Reward
// flights and grade labels come from the rewards' rig (`rewardAnimations`), under this camera.
//
// Objects are made from small templates: "brawler" and "spearman" (units of two kinds), "tool", "crate" (a
// destructible), "wall" (scenery), "loot" (a pick-up) and "plain" (of the pick-up's kind, but answering no taps).
// `Put` stands one on cells; `Press`, `MoveTo` and `Release` work the pointer over a point of a cell, in screen
// pixels, one frame each.
namespace Gameplay {

class Building;
class ClosedMine;
class Enemy;
class Environment;
struct EnvironmentParams;
struct HeadOfficeParams;

namespace Testing {

// Level content is not made by these tests.
template <class TProduct, class TParams>
class UnusedFactory final : public Engine::Factory<TProduct, TParams> {
public:
    Engine::Ref<TProduct> Create(const TParams&) override {
        throw Engine::NotImplementedError("The field's input tests make no level content");
    }
};

// The cell template copied under the level's grid parent, as the game's cell factory does.
class TestCellFactory final : public Engine::Object {
public:
    LevelCell* Create(const LevelCellParams& params) {
        auto source =
            Engine::Application::Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/cell");
        Engine::SceneObject& object =
            Engine::Instantiate(*source, &_levelReference->GetValue()->GetGridParent().GetObject());
        LevelCell* cell = object.GetComponent<LevelCell>();
        cell->Construct(params);
        return cell;
    }

private:
    Engine::Inject<LevelReference> _levelReference;
};

// What the game loop does in play: the input first, then the camera.
class FieldTicker final : public Engine::ITickable {
public:
    void Tick() override {
        if (!running) return;
        _inputSystem->Tick();
        _cameraScrollingSystem->Tick();
    }

    bool running = false;

private:
    Engine::Inject<InputSystem> _inputSystem;
    Engine::Inject<CameraScrollingSystem> _cameraScrollingSystem;
};

inline constexpr std::string_view ShippedInputSettings = R"({
  "ClickableTypes": ["Spawner", "Reward"],
  "MovableTypes": ["Unit", "Tool"],
  "AvailableForPlacingTypes": ["None", "Unit", "Reward"],
  "AvailableForPlacementNextToDestructibleTypes": ["None", "Reward"],
  "CastlingTypes": ["Unit"],
  "AutoActivationTypes": ["Reward"],
  "DestroingTypes": ["CombatTarget"],
  "ScrollableEdgePercent": 0.15,
  "ScrollingSpeed": 8.0
})";

class FieldFixture : public GameRunFixture {
protected:
    static constexpr int CellLayer = 8;
    static constexpr int EntityLayer = 9;

    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }

    FieldFixture() {
        RegisterGameContent(_app.Get().GetStatic<Engine::ContentTypes>());
        WriteContent("Settings/RewardsSystemSettings.json", R"({"rewards": [
            {"name": "SoftCurrency", "resourceType": "SoftCurrency"},
            {"name": "SoftCurrencyTotal", "resourceType": "SoftCurrencyTotal"},
            {"name": "UpgradeCurrency", "resourceType": "UpgradeCurrency"},
            {"name": "HardCurrency", "resourceType": "HardCurrency"}]})");
        WriteContent("sounds/Coins.json", R"({"layers": [{"frequency": 880, "duration": 5}]})");
        WriteContent("sounds/Merge.json", R"({"layers": [{"frequency": 440, "duration": 5}]})");
        WriteContent("Settings/SoundSettings.json", R"({"sounds": [
            {"name": "RefillCoins", "clips": ["sounds/Coins"]}, {"name": "UnitMerge", "clips": ["sounds/Merge"]}]})");
        WriteContent("templates/cell.json", fmt::format(R"({{"name": "Cell", "layer": {},
            "components": [{{"type": "BoxCollider", "size": [1, 0, 1]}}, {{"type": "LevelCell"}}]}})",
                                                        CellLayer));
        WriteObject("brawler", "Unit", R"({"type": "Unit", "_type": "MeleeWithSplash"},
                                         {"type": "UnitMovementController"})");
        WriteObject("spearman", "Unit", R"({"type": "Unit", "_type": "BeatsForward"},
                                          {"type": "UnitMovementController"})");
        WriteObject("tool", "Tool", R"({"type": "ToolMovementController"})");
        WriteObject("crate", "CombatTarget", "");
        WriteObject("wall", "Environment", "");
        WriteObject("loot", "Reward", R"({"type": "RewardEntity"})");
        WriteObject("plain", "Reward", "");

        inputSettings = ReadSettings<InputSettings>(ShippedInputSettings);
        layerMaskes.Cell = Engine::LayerMask::FromLayer(CellLayer);
        layerMaskes.GameEntity = Engine::LayerMask::FromLayer(EntityLayer);
        cardsBalanceSettings.Bind(cardsSettings);
    }

    // Brings up the services and a level of 9 columns and `rows` rows, its down edge at z = 0.
    void Start(int rows) {
        WriteContent("templates/level.json", fmt::format(R"({{"name": "Level",
            "components": [{{"type": "Level", "_downEdge": "DownEdge", "_upEdge": "UpEdge", "_gridParent": "Grid"}}],
            "children": [{{"name": "DownEdge"}}, {{"name": "UpEdge", "position": [0, 0, {}]}}, {{"name": "Grid"}}]}})",
                                                         rows - 1));
        _game = &StartRun([this](Engine::Container& c) { Bind(c); });
        _app.RunFrames(1);
        auto source = _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/level");
        level = Engine::Instantiate(*source, GetGameScene()).GetComponent<Level>();
        Get<LevelReference>().SetValue(level);
        Get<LevelGrid>().Initialize();
        Get<InputSystem>().Initialize();
        Get<CameraScrollingSystem>().Initialize();
        Get<FieldTicker>().running = true;
        sound->Initialize();
        _app.RunFrames(1);
    }

    template <class T>
    [[nodiscard]] T& Get() {
        return _game->Resolve<T>();
    }

    [[nodiscard]] LevelCell& CellAt(int column, int row) {
        return Get<LevelGrid>().GetLevelCellByCoordinate({column, row});
    }

    // Stands an object made from `name` on the cells, at `tier`.
    Engine::SceneObject& Put(std::string_view name, std::initializer_list<glm::ivec2> cells, int tier = 1) {
        auto source =
            _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/" + std::string(name));
        LevelCell& first = CellAt(cells.begin()->x, cells.begin()->y);
        Engine::SceneObject& object = Engine::Instantiate(*source, &first.GetObject());
        object.GetComponent<Entity>()->SetTier(tier);
        for (glm::ivec2 at : cells) CellAt(at.x, at.y).PlaceObject(&object, at == *cells.begin(), true);
        placed.emplace_back(&object);
        return object;
    }

    // The pointer, in screen pixels, over `offset` (world units along x and z) from the centre of a cell.
    [[nodiscard]] glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    [[nodiscard]] glm::vec2 ScreenOf(int column, int row, glm::vec2 offset = {0, 0}) {
        return ScreenOf(CellAt(column, row).GetTransform().GetPosition() + glm::vec3(offset.x, 0, offset.y));
    }
    void Press(glm::vec2 screen) { PushPointer(Engine::PointerEventKind::Press, screen); }
    void MoveTo(glm::vec2 screen) { PushPointer(Engine::PointerEventKind::Move, screen); }
    void Release() { PushPointer(Engine::PointerEventKind::Release, _pointer); }
    // A drag from one cell's centre to a point of another, released there.
    void DragAndDrop(glm::ivec2 from, glm::ivec2 to, glm::vec2 offset = {0, 0}) {
        Press(ScreenOf(from.x, from.y));
        MoveTo(ScreenOf(to.x, to.y, offset));
        Release();
        _app.RunFrames(10);
    }

    [[nodiscard]] Entity* EntityOn(int column, int row) { return CellAt(column, row).GetEntity(); }
    [[nodiscard]] int TierOn(int column, int row) {
        Entity* entity = EntityOn(column, row);
        return entity ? entity->GetTier() : 0;
    }

    // Every placed object that still lives stands on exactly one cell, that cell is the one it records, and no cell
    // holds a destroyed object or one that was never placed.
    void ExpectEveryObjectOnExactlyOneCell() {
        const std::vector<LevelCell*>& cells = Get<LevelGrid>().GetCellList();
        for (const Engine::Ref<Engine::SceneObject>& reference : placed) {
            Engine::SceneObject* object = reference.TryGet();
            if (!object || object->IsDestroyQueued()) continue;
            int count = 0;
            for (LevelCell* cell : cells) count += cell->GetEntityObject() == object ? 1 : 0;
            EXPECT_EQ(count, 1) << object->GetName() << " stands on " << count << " cells";
            LevelCell* own = object->GetComponent<Entity>()->GetLevelCell();
            EXPECT_TRUE(own && own->GetEntityObject() == object) << object->GetName() << " records another cell";
        }
        for (LevelCell* cell : cells) {
            Engine::SceneObject* occupant = cell->GetEntityObject();
            if (!occupant) continue;
            EXPECT_FALSE(occupant->IsDestroyQueued()) << "a cell holds a removed object";
            bool known = false;
            for (const auto& reference : placed) known = known || reference.TryGet() == occupant;
            EXPECT_TRUE(known) << "a cell holds an object nobody placed";
        }
    }

    // What a fixture built on this one binds beside the field's services.
    virtual void BindMore(Engine::Container& c) { static_cast<void>(c); }

    InputSettings inputSettings;
    LayerMaskes layerMaskes;
    MovementAnimationSettings movementAnimationSettings;
    LevelPartTemplates levelPartTemplates;
    LevelsList levelsList;
    QuantitativeUnitSettings quantitativeUnitSettings;
    CardsSettings cardsSettings = ReadSettings<CardsSettings>(CardsCatalogue);
    CardsBalanceSettings cardsBalanceSettings = ReadSettings<CardsBalanceSettings>(CardsBalance);
    ChestsSettings chestsSettings = ReadSettings<ChestsSettings>(Chests);
    RewardAnimationRig rewardAnimations{
        [this](std::string_view path, std::string_view text) { WriteContent(path, text); }};
    FieldEffects effects{[this](std::string_view path, std::string_view text) { WriteContent(path, text); }};

    Engine::Camera* camera = nullptr;
    std::shared_ptr<Brennic::SoundSystem> sound;
    Level* level = nullptr;
    std::vector<Engine::Ref<Engine::SceneObject>> placed;

private:
    void WriteObject(std::string_view name, std::string_view type, std::string_view components) {
        std::string list = fmt::format(R"({{"type": "Entity", "_type": "{}"}})", type);
        if (!components.empty()) list += ", " + std::string(components);
        WriteContent("templates/" + std::string(name) + ".json",
                     fmt::format(R"({{"name": "{}", "components": [{}]}})", name, list));
    }

    void Bind(Engine::Container& c) {
        Engine::Scene& scene = GetGameScene();
        Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 20, 0});
        cameraObject.GetTransform().SetLocalEulerAngles({50, 0, 0});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(8.53f);
        camera->SetWidthKept(true);
        camera->SetMain(true);
        MakeSound(scene);

        c.BindInstance(*camera).AsSelf();
        c.BindInstance(*sound).AsSelf();
        effects.Bind(c);
        c.BindInstance(inputSettings).AsSelf();
        c.BindInstance(layerMaskes).AsSelf();
        c.BindInstance(movementAnimationSettings).AsSelf();
        c.BindInstance(levelPartTemplates).AsSelf();
        c.BindInstance(levelsList).AsSelf();
        c.BindInstance(quantitativeUnitSettings).AsSelf();
        c.BindInstance(cardsSettings).AsSelf();
        c.BindInstance(cardsBalanceSettings).AsSelf();
        c.BindInstance(chestsSettings).AsSelf();
        BindTable<Entity>(c);
        BindTable<Unit>(c);
        BindTable<LevelCell>(c);
        BindTable<IClickable>(c);
        BindTable<IMovable>(c);
        BindTable<IFakeMovable>(c);
        BindTable<LevelCellLightning>(c);
        BindTable<EntityLayerBridge>(c);
        // What a unit's drag asks of its combat parts.
        BindTable<UnitCombatController>(c);
        BindTable<UnitOneTimeHealthRestorer>(c);
        BindTable<UnitKnockdownController>(c);
        BindTable<IAmplifier>(c);
        c.Bind<LevelReference>().AsSelf();
        c.Bind<LevelGrid>().AsSelf();
        c.BindFactory<LevelCell, LevelCellParams, TestCellFactory>();
        c.BindFactory<RewardEntity, RewardEntityParams, RewardEntityCustomFactory>();
        BindUnused<Environment, EnvironmentParams>(c);
        BindUnused<Enemy, EnemyParams>(c);
        BindUnused<HeadOffice, HeadOfficeParams>(c);
        BindUnused<ClosedMine, ClosedMineParams>(c);
        BindUnused<Building, ClosedBuildingParams>(c);
        c.Bind<Utilities::AssetLoader>().AsSelf();
        c.Bind<InputSystem>().AsSelf();
        c.Bind<CellClickSystem>().AsInterfaces<Engine::IInitializable>().Eager();
        c.Bind<CellDragAndDropSystem>().AsInterfaces<Engine::IInitializable>().Eager();
        c.Bind<CameraScrollingSystem>().AsSelf();
        c.Bind<LevelGridLightningController>().AsSelf();
        c.Bind<UnitsController>().AsSelf();
        c.Bind<LevelProgress>().AsSelf();
        c.Bind<MaximumUnitsCountCalculator>().AsSelf();
        c.Bind<UpgradeCurrencySystem>().AsSelf();
        c.Bind<CardsController>().AsSelf();
        c.Bind<ChestController>().AsSelf();
        c.Bind<FieldTicker>().AsSelf().AsInterfaces<Engine::ITickable>().Eager();
        rewardAnimations.Bind(c, scene, false);
        BindMore(c);
    }

    template <class T>
    static void BindTable(Engine::Container& c) {
        c.Bind<Utilities::ComponentTable<T>>().AsSelf();
    }

    template <class TProduct, class TParams>
    static void BindUnused(Engine::Container& c) {
        c.Bind<Engine::Factory<TProduct, TParams>>()
            .FromMethod([] { return std::make_unique<UnusedFactory<TProduct, TParams>>(); })
            .AsSelf();
    }

    // The game's mixer names and its three sources.
    void MakeSound(Engine::Scene& scene) {
        Engine::AudioMixer& mixer = Engine::AudioDevice::Get().GetMixer();
        mixer.AddGroup("Effects");
        mixer.AddGroup("Music");
        mixer.ExposeParameter("VolumeFX", "Effects");
        mixer.ExposeParameter("VolumeMusic", "Music");
        auto source = [&scene](const char* name, const char* output) {
            auto& added = scene.CreateObject(name).AddComponent<Engine::AudioSource>();
            added.SetOutput(output);
            return &added;
        };
        Engine::AudioSource* effects = source("Effects", "Effects");
        Engine::AudioSource* combo = source("Combo", "Effects");
        Engine::AudioSource* music = source("Music", "Music");
        sound = std::make_shared<Brennic::SoundSystem>(Brennic::AudioSources{effects, combo, music});
    }

    void PushPointer(Engine::PointerEventKind kind, glm::vec2 screen) {
        _pointer = screen;
        Engine::Input::Get().Push({.kind = kind, .position = screen, .pointer = Finger});
        _app.RunFrames(1);
    }

    static constexpr uint64_t Finger = 1;
    Engine::Container* _game = nullptr;
    glm::vec2 _pointer{0};
};

}  // namespace Testing
}  // namespace Gameplay

namespace Utilities {

inline void PrintTo(SideType side, std::ostream* out) {
    *out << Engine::GetEnumName(side);
}

}  // namespace Utilities
