#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/views/UiWindow.h"
#include "engine/views/ViewManager.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/progress/ProgressSystem.h"
#include "ui/hud/GameHudFixture.h"
#include "ui/windows/CurrentUiWindow.h"

// The real game in play with its own scene: its head-up display as the main view, the shop among its views and the
// navigation graph that joins them; the player's finger and the game's events, as a test gives them.
namespace Gameplay::Testing {

class ShopFixture : public GameHudFixture {
protected:
    static constexpr const char* ShopPath = "Windows/Views/Shop";
    static constexpr const char* ContentPath = "Windows/Views/Shop/Scroll/Content";
    // The progress level from which both the collection and the shop are open.
    static constexpr int FeaturesOpenLevel = 2;

    // Not about the tutorial: no lesson comes up over the presses.
    void SetUp() override { StartGame(Player::SeenEveryLesson); }

    [[nodiscard]] Engine::SceneObject& Find(std::string_view path) {
        Engine::SceneObject* object = GetScenes().FindScene("Game")->FindObject(path);
        if (!object) throw std::runtime_error("no object " + std::string(path));
        return *object;
    }
    [[nodiscard]] Engine::SceneObject& InShop(std::string_view path) {
        return Find(std::string(ContentPath) + "/" + std::string(path));
    }
    [[nodiscard]] static Engine::UiWindow& Window(std::string_view name) {
        Engine::UiWindow* window = Engine::ViewManager::Get().FindWindow(name);
        if (!window) throw std::runtime_error("no window " + std::string(name));
        return *window;
    }

    void Raise(Brennic::GlobalEventType type) { Get<Brennic::GlobalEventsSystem>().Invoke(type); }
    void OpenFeatures() { Get<Brennic::ProgressSystem>().OpenLevel(FeaturesOpenLevel); }
    // Opens the shop as the "not enough" popups and the card popup do, and lets it settle.
    void OpenShop(Brennic::GlobalEventType request = Brennic::GlobalEventType::OpenShop) {
        Raise(request);
        RunFor(1);
        ASSERT_TRUE(Window("Shop").IsShown());
    }
    [[nodiscard]] bool MainIsHide() { return Get<CurrentUiWindow>().MainIsHide(); }

    // A tap in the middle of the object: a press frame and a release frame.
    void Tap(Engine::SceneObject& object) {
        std::array<glm::vec3, 4> corners;
        Engine::RectTransform::Of(object).GetWorldCorners(corners);
        glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::Get().Push({.kind = Engine::PointerEventKind::Press, .position = centre});
        app.RunFrames(1);
        Engine::Input::Get().Push({.kind = Engine::PointerEventKind::Release, .position = centre});
        app.RunFrames(1);
    }
    // A granted chest comes up over the shop: a tap opens it, the next lets it go.
    void LetTheChestGo() {
        Engine::UiWindow& chest = Window("Chest");
        for (int tap = 0; tap < 2 && !chest.IsHidden(); ++tap) {
            RunFor(1);
            Tap(chest.GetButton(0));
        }
        RunFor(1);
        ASSERT_TRUE(chest.IsHidden());
    }
    // Answers the paid chest's confirmation with its buy (1) or its no (0) button, as the player does.
    void Answer(int button) {
        Tap(Window("Shop Container").GetButton(button));
        RunFor(1);
    }
    // The shop's pictures are drawn apart from its code: one still missing only draws nothing.
    void ExpectNoErrorsButMissingPictures() {
        for (const std::string& error : app.GetLog().GetErrors()) {
            bool missingPicture = error.find("content/sprites/") != std::string::npos &&
                                  error.find("does not exist") != std::string::npos;
            EXPECT_TRUE(missingPicture) << error;
        }
    }
    void PressBack() {
        Engine::Input::Get().Push({.kind = Engine::PointerEventKind::Back});
        app.RunFrames(2);
    }
};

}  // namespace Gameplay::Testing
