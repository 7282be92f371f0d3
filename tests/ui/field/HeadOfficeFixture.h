#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelReference.h"
#include "field/level/HeadOffice.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "framework/events/GlobalEventsSystem.h"
#include "support/driver/Driver.h"
#include "support/driver/FieldPointer.h"
#include "support/fixtures/TestApplication.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/UiLayerBridge.h"

// The real game from a fresh data folder, driven as a player drives it, until the first level is in play and the
// head office's widget set stands over it. The test reaches the game's services through the game scene's container,
// counts the moments the bus announces, and reads the widgets by their paths in the set.
namespace Gameplay::Testing {

class HeadOfficeFixture : public ::testing::Test {
protected:
    static constexpr int SettleFrames = 30;

    // The game's own content, or the copy of it in `content`.
    explicit HeadOfficeFixture(std::filesystem::path content = {})
        : driver({.dataFolder = data.GetPath() / "data", .contentFolder = std::move(content)}) {}

    void SetUp() override {
        ::Testing::FieldPointer(driver).WaitReady();
        for (int frame = 0; frame < SettleFrames && !FindWidgets(); ++frame) driver.RunFrames(1);
        ASSERT_NE(FindWidgets(), nullptr) << "the head office has no widget set";
        // The automation button looks first a frame after it starts.
        driver.RunFrames(2);
    }
    void TearDown() override {
        if (driver.HasQuit()) return;
        for (const auto& [type, count] : counts) Get<Brennic::GlobalEventsSystem>().Unsubscribe(type, &counts);
        EXPECT_EQ(driver.GetErrorCount(), 0u) << ::testing::PrintToString(log.GetErrors());
    }

    template <class T>
    [[nodiscard]] T& Get() {
        Engine::Scene* scene = driver.GetApplication().GetScenes().FindScene("Game");
        Engine::SceneObject* systems = scene ? scene->FindObject("GameSystems") : nullptr;
        if (!systems) throw std::runtime_error("the game scene is not up");
        return systems->GetComponent<Engine::Container>()->Resolve<T>();
    }

    [[nodiscard]] Engine::SceneObject& HeadOfficeObject() {
        return Get<LevelReference>().GetValue()->GetHeadOffice()->GetObject();
    }
    [[nodiscard]] Mine& Bus() { return *HeadOfficeObject().GetComponent<Mine>(); }
    [[nodiscard]] Entity& BusEntity() { return *HeadOfficeObject().GetComponent<Entity>(); }

    [[nodiscard]] UiLayerBridge* FindWidgets() {
        auto* bridge = HeadOfficeObject().GetComponent<EntityLayerBridge>();
        return bridge ? bridge->GetUiLayerBridge() : nullptr;
    }
    [[nodiscard]] Engine::SceneObject& Widgets() { return FindWidgets()->GetObject(); }
    [[nodiscard]] Engine::SceneObject& Part(const std::string& path) {
        Engine::SceneObject* part = Widgets().FindChild(path);
        if (!part) throw std::runtime_error("the head office's widget set has no " + path);
        return *part;
    }
    template <class T>
    [[nodiscard]] T& PartOf(const std::string& path) {
        T* component = Part(path).GetComponent<T>();
        if (!component) throw std::runtime_error(path + " lacks the component asked for");
        return *component;
    }
    [[nodiscard]] std::string TextAt(const std::string& path) { return PartOf<Engine::Text>(path).GetText(); }

    // Whether the driver sees a button of that name on the screen, and whether it can be pressed.
    [[nodiscard]] bool IsShown(const std::string& button) { return FindButton(button) != nullptr; }
    [[nodiscard]] bool IsPressable(const std::string& button) {
        const nlohmann::ordered_json* found = FindButton(button);
        return found && (*found)["interactable"].get<bool>();
    }

    // Counts every raise of `type` from now on.
    void Count(Brennic::GlobalEventType type) {
        counts[type] = 0;
        Get<Brennic::GlobalEventsSystem>().Subscribe(type, &counts, [this, type] { ++counts[type]; });
    }

    // A rectangle of the world canvas as it shows on the screen, in pixels from the bottom left.
    [[nodiscard]] static Engine::Rect OnScreen(const Engine::SceneObject& object) {
        std::array<glm::vec3, 4> corners;
        object.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        Engine::Camera& camera = *Engine::Camera::GetMain();
        glm::vec2 low(camera.WorldToScreenPoint(corners[0]));
        glm::vec2 high(camera.WorldToScreenPoint(corners[2]));
        return Engine::Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
    }

    ::Testing::LogCapture log;
    ::Testing::ScratchFolder data;
    ::Testing::Driver driver;
    std::map<Brennic::GlobalEventType, int> counts;

private:
    const nlohmann::ordered_json* FindButton(const std::string& name) {
        _state = driver.GetState();
        for (const nlohmann::ordered_json& button : _state["buttons"]) {
            if (button["name"] == name) return &button;
        }
        return nullptr;
    }

    nlohmann::ordered_json _state;
};

}  // namespace Gameplay::Testing
