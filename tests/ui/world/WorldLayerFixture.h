#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "data/content/LayerMaskes.h"
#include "data/content/LevelCellLightningSettings.h"
#include "data/content/MovementAnimationSettings.h"
#include "data/content/UiLayerBridges.h"
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelReference.h"
#include "field/highlight/LevelCellLightningPools.h"
#include "field/highlight/LevelGridLightningController.h"
#include "field/level/Level.h"
#include "framework/resources/ResourcesSystem.h"
#include "framework/resources/ValuesFixture.h"
#include "framework/sound/SoundSystem.h"
#include "loop/launch/GameLaunch.h"
#include "loop/modes/GameModeController.h"
#include "support/fixtures/TestApplication.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/GameCanvas.h"
#include "ui/world/GameCanvasPlacementer.h"
#include "ui/world/LevelCellLightning.h"
#include "ui/world/UiLayerBridge.h"
#include "ui/world/UiLayerBridgeCustomFactory.h"
#include "ui/world/UiLayerBridgeParams.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/tables/ComponentTable.h"

// The world-space layer as the game scene holds it: the game's content (copied, so that a test may add templates),
// the camera where a level starts, the game canvas at the origin turned to lie along the ground, and one container
// with the services, tables, settings and factory that the layer and the cell highlights use. The level is a bare
// one whose rows run from z = 0 to `UpEdge`; cells, units and other grid objects are made from small templates of
// the test's own, `templates/test/...`.
namespace Gameplay::Testing {

class WorldLayerFixture : public ::testing::Test {
protected:
    static constexpr float UpEdge = 31;
    static constexpr float CameraHeight = 20;
    static constexpr float CameraPitch = 50;
    static constexpr float OrthographicSize = 8.53f;
    // Where the camera stands when the bottom of its view lies on the lower edge of the level's first row.
    [[nodiscard]] static float CameraStartZ() {
        float pitch = glm::radians(CameraPitch);
        return -0.5f + OrthographicSize / std::sin(pitch) - CameraHeight / std::tan(pitch);
    }

    WorldLayerFixture() {
        std::filesystem::copy(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content",
                              content.GetPath(), std::filesystem::copy_options::recursive);
        content.Write("templates/test/Level.json", R"({
            "name": "Level", "active": false,
            "components": [{"type": "Level", "_downEdge": "DownEdge", "_upEdge": "UpEdge", "_gridParent": "Grid"}],
            "children": [{"name": "DownEdge"}, {"name": "UpEdge", "position": [0, 0, 31]}, {"name": "Grid"}]})");
        content.Write("templates/test/Cell.json", R"({
            "name": "Cell",
            "components": [{"type": "LevelCell"}, {"type": "Entity"},
                           {"type": "EntityLayerBridge", "_type": "LevelCellLightning"}]})");
        content.Write("templates/test/Unit.json", R"({
            "name": "Unit",
            "components": [{"type": "Entity", "_type": "Unit", "_tier": 2}, {"type": "EntityLayerBridge", "_type": "Unit"}]})");
        for (const char* reward : {"SoftCurrencyReward", "IntCurrencyReward"})
            content.Write(std::string("templates/test/") + reward + ".json",
                          std::string(R"({"name": "Reward", "components": [{"type": "Entity", "_type": "Reward"},
                              {"type": "EntityLayerBridge", "_type": ")") +
                              reward + R"("}]})");
    }

    // Brings up the scene and its container; the container starts (and the pools are made) in the first frame.
    void Start() {
        RegisterGameContent(app.Get().GetStatic<Engine::ContentTypes>());
        scene = &app.Get().GetScenes().CreateScene("Game");

        Engine::SceneObject& cameraObject = scene->CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0, CameraHeight, CameraStartZ()});
        cameraObject.GetTransform().SetLocalEulerAngles({CameraPitch, 0, 0});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(OrthographicSize);
        camera->SetWidthKept(true);
        camera->SetMain(true);

        canvasObject = &scene->CreateObject("GameCanvas");
        canvasObject->GetTransform().SetLocalEulerAngles({90, 0, 0});
        canvasObject->AddComponent<Engine::RectTransform>();
        Engine::Canvas& canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas.SetRenderMode(Engine::CanvasRenderMode::World);
        gameCanvas = &canvasObject->AddComponent<GameCanvas>();

        Engine::SceneObject& systems = scene->CreateObject("GameSystems");
        systems.AddComponent<Brennic::ValuesTesting::LambdaInstaller>([this](Engine::Container& c) { Bind(c); });
        container = &systems.AddComponent<Engine::Container>();
        app.RunFrames(1);

        Engine::SceneObject& levelObject = Make("templates/test/Level", glm::vec3(0));
        level = levelObject.GetComponent<Level>();
        Get<LevelReference>().SetValue(level);
    }

    template <class T>
    [[nodiscard]] T& Get() {
        return container->Resolve<T>();
    }

    // A copy of a template in the game scene, standing at `position`.
    Engine::SceneObject& Make(const std::string& path, glm::vec3 position) {
        auto source = app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>(path);
        Engine::SceneObject& object = Engine::Instantiate(*source, *scene);
        object.GetTransform().SetPosition(position);
        return object;
    }
    // A cell at (column, row) of the nine-column grid: column 4 is the middle one, at x = 0.
    LevelCell& MakeCell(int column, int row) {
        Engine::SceneObject& object = Make("templates/test/Cell", CellCentre(column, row));
        return *object.GetComponent<LevelCell>();
    }
    [[nodiscard]] static glm::vec3 CellCentre(int column, int row) {
        return {static_cast<float>(column - 4), 0, static_cast<float>(row)};
    }

    // Runs frames until every widget set asked for so far is made and attached: a template load takes a frame or
    // two, attaching one more.
    void Settle() { app.RunFrames(4); }

    // The widget set of a grid object; null while it has none.
    [[nodiscard]] static UiLayerBridge* WidgetsOf(const Engine::SceneObject& object) {
        EntityLayerBridge* bridge = object.GetComponent<EntityLayerBridge>();
        return bridge ? bridge->GetUiLayerBridge() : nullptr;
    }
    [[nodiscard]] static LevelCellLightning& ViewOf(const LevelCell& cell) {
        UiLayerBridge* widgets = WidgetsOf(cell.GetObject());
        if (!widgets) throw std::runtime_error("the cell has no widget set yet");
        return *widgets->GetObject().GetComponent<LevelCellLightning>();
    }

    // The highlight frames shown now, in the canvas's order: the names of their templates' roots.
    [[nodiscard]] std::vector<const Engine::SceneObject*> GetShownFrames() const {
        std::vector<const Engine::SceneObject*> frames;
        for (const auto& child : canvasObject->GetChildren()) {
            if (child->IsActiveSelf() && child->GetComponent<Engine::ParticleSystem>()) frames.push_back(child.get());
        }
        return frames;
    }
    [[nodiscard]] int CountFrameCopies(const std::string& name) const {
        int count = 0;
        for (const auto& child : canvasObject->GetChildren()) count += child->GetName() == name ? 1 : 0;
        return count;
    }

    // Where a world point shows on the screen, in pixels.
    [[nodiscard]] glm::vec2 OnScreen(const glm::vec3& point) const {
        return glm::vec2(camera->WorldToScreenPoint(point));
    }

    // Outlives the containers that are given it.
    std::shared_ptr<Brennic::SoundSystem> sound = std::make_shared<Brennic::SoundSystem>(Brennic::AudioSources{});
    // What a test's own widgets need besides, bound after the layer's services.
    virtual void BindMore(Engine::Container& c) { static_cast<void>(c); }

    ::Testing::ScratchFolder content;
    ::Testing::TestApplication app{content.GetPath()};
    Engine::Scene* scene = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* canvasObject = nullptr;
    GameCanvas* gameCanvas = nullptr;
    Engine::Container* container = nullptr;
    Level* level = nullptr;

private:
    // As the game scene's installers bind them, in the order of the composition root.
    void Bind(Engine::Container& c) {
        c.Bind<Brennic::ResourcesSystem>().AsSelf();
        c.Bind<GameModeController>().AsSelf();
        c.Bind<LevelReference>().AsSelf().Eager();
        c.Bind<GameCanvasPlacementer>().AsSelf();
        c.Bind<LevelGridLightningController>().AsSelf();
        c.Bind<LevelCellLightningPools>().AsSelf().As<Engine::IInitializable>().Eager();
        c.BindInstance(*camera).AsSelf();
        c.Bind<Utilities::ComponentTable<Entity>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<LevelCell>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<EntityLayerBridge>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<UiLayerBridge>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<LevelCellLightning>>().AsSelf().Eager();
        c.BindFactory<UiLayerBridge, UiLayerBridgeParams, UiLayerBridgeCustomFactory>();
        c.BindInstance(*LayerMaskes::GetInstance()).AsSelf();
        c.BindInstance(*UiLayerBridges::GetInstance()).AsSelf();
        c.BindInstance(*MovementAnimationSettings::GetInstance()).AsSelf();
        c.BindInstance(*LevelCellLightningSettings::GetInstance()).AsSelf();
        c.BindInstance(*gameCanvas).AsSelf();
        c.BindInstance(c).AsSelf();
        c.Bind<Utilities::AssetLoader>().AsSelf();
        // The models play their animations' sounds; here there is nothing to hear them.
        c.BindInstance(*sound).AsSelf();
        BindMore(c);
    }
};

}  // namespace Gameplay::Testing
