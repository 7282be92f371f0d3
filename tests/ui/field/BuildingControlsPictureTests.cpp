// The controls of what a conquest yields, drawn in the real game and saved as pictures to look at: the opened
// factory, border and exit with their open buttons, a working factory with its controls at their widest, a zombie's
// bar with the time it has left, and loot with what it pays. Each time the checks read what a player would notice:
// texts that do not fit or are too small, buttons too small to hit or on top of each other, and a factory's controls
// spilling over the cells beside or above it where units stand.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/health/Health.h"
#include "combat/objects/EnemyCombatController.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "engine/camera/Camera.h"
#include "engine/host/HostErrors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/mines/Mine.h"
#include "framework/numbers/BigInteger.h"
#include "support/driver/Driver.h"
#include "support/driver/FieldPointer.h"
#include "support/driver/GameProbe.h"
#include "support/fixtures/TestApplication.h"
#include "ui/world/EntityLayerBridge.h"
#include "ui/world/UiLayerBridge.h"

namespace Gameplay::Testing {
namespace {

using Json = nlohmann::ordered_json;
using Cell = glm::ivec2;

constexpr float MinFontSize = 28;
constexpr float MinTouchTarget = 88;
constexpr float BottomBarHeight = 250;
constexpr float CellWidth = 112;
// The world canvas's texts are laid out in pixels and scaled down to cells.
constexpr float PixelsPerCanvasUnit = 112.5f;
// The working factory's hall: its roof line at the back of its footprint hides what stands behind it up to there.
constexpr float FactoryHallHeight = 1.33f;
constexpr const char* Widest = "999.99 AA";

// The game's content, with the combat state on the destroyables where the fight's own content does not give it yet,
// so that their bars have a fight to follow.
std::filesystem::path CopyContentWithCombatState(const std::filesystem::path& folder) {
    std::filesystem::copy(::Testing::Driver::FindContentFolder(), folder, std::filesystem::copy_options::recursive);
    const std::pair<const char*, const char*> kinds[] = {{"zombie", "Simple"},
                                                         {"crate", "Container"},
                                                         {"closed-border", "Building"},
                                                         {"closed-exit", "Building"},
                                                         {"closed-factory-left", "Building"},
                                                         {"closed-factory-right", "Building"}};
    for (const auto& [name, kind] : kinds) {
        std::filesystem::path path = folder / "templates/field" / (std::string(name) + ".json");
        nlohmann::ordered_json root = nlohmann::ordered_json::parse(std::ifstream(path));
        auto& components = root["components"];
        bool present = false;
        for (const auto& component : components) present |= component["type"] == "EnemyCombatController";
        if (present) continue;
        for (auto at = components.begin(); at != components.end(); ++at) {
            if ((*at)["type"] != "Health") continue;
            components.insert(at + 1,
                              nlohmann::ordered_json::object(
                                  {{"type", "EnemyCombatController"}, {"CanAttackBack", true}, {"EnemyType", kind}}));
            break;
        }
        std::ofstream(path) << root.dump(2);
    }
    return folder;
}

class BuildingControlsPictureTests : public ::testing::Test {
protected:
    BuildingControlsPictureTests()
        : driver({.dataFolder = data.GetPath() / "data",
                  .contentFolder = CopyContentWithCombatState(content.GetPath()),
                  .lessonsShown = true}) {}  // pictures of the controls, with no lesson over them

    void SetUp() override { ::Testing::FieldPointer(driver).WaitReady(); }
    void TearDown() override {
        if (!driver.HasQuit()) EXPECT_EQ(driver.GetErrorCount(), 0u) << ::testing::PrintToString(log.GetErrors());
    }

    template <class T>
    T& Service() {
        T* service = ::Testing::GameProbe(driver.GetApplication()).Find<T>();
        if (!service) throw std::runtime_error("the game scene is not up");
        return *service;
    }
    [[nodiscard]] Engine::SceneObject& ObjectAt(Cell cell) {
        Engine::SceneObject* object = Service<LevelGrid>().GetLevelCellByCoordinate(cell).GetEntityObject();
        if (!object) throw std::runtime_error("nothing stands on the cell");
        return *object;
    }
    [[nodiscard]] Engine::SceneObject& WidgetsAt(Cell cell) {
        UiLayerBridge* widgets = ObjectAt(cell).GetComponent<EntityLayerBridge>()->GetUiLayerBridge();
        if (!widgets) throw std::runtime_error("the object on the cell has no widget set");
        return widgets->GetObject();
    }
    void Conquer(Cell cell) {
        ObjectAt(cell).GetComponent<Health>()->SetCurrentValue(0);
        driver.Wait(0.5);
    }
    void Click(const char* name, Cell cell) {
        driver.Click(name, cell);
        driver.Wait(0.5);
    }
    void Show(Cell cell) {
        ::Testing::FieldPointer(driver).BringIntoView(cell);
        driver.Wait(0.5);
    }

    // Draws the frame; false when there is no display to draw with.
    bool Capture(const std::string& name) {
        std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / ("gridfront-" + name + ".png");
        try {
            driver.Shoot(path);
        } catch (const Engine::NoDisplayError& error) {
            _skipReason = error.what();
            return false;
        } catch (const Engine::NoGraphicsContextError& error) {
            _skipReason = error.what();
            return false;
        }
        return true;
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

    // Every text shown in the set fits its box and is drawn at least 28 px high.
    static void ExpectReadableTexts(const Engine::SceneObject& widgets) {
        std::vector<std::pair<std::string, Engine::Text*>> texts;
        Collect(widgets, widgets.GetName(), texts);
        for (const auto& [path, text] : texts) {
            if (text->GetText().empty()) continue;
            EXPECT_TRUE(text->Fits()) << path << " \"" << text->GetText() << "\"";
            float pixels = text->GetDrawnFontSize() * text->GetTransform().GetLossyScale().y * PixelsPerCanvasUnit;
            EXPECT_GE(pixels, MinFontSize) << path << " \"" << text->GetText() << "\"";
        }
    }
    // The buttons shown are big enough to hit, apart, between the bars and within the columns of their object.
    void ExpectPressableButtons(const Engine::SceneObject& widgets, Cell leftCell, Cell rightCell) {
        ::Testing::FieldPointer pointer(driver);
        float left = pointer.GetScreenPoint(leftCell).x - CellWidth / 2;
        float right = pointer.GetScreenPoint(rightCell).x + CellWidth / 2;
        std::vector<std::pair<std::string, Engine::Rect>> buttons;
        for (const auto& child : widgets.GetChildren()) {
            if (!child->IsActiveSelf() || !child->GetComponent<Engine::Button>()) continue;
            Engine::Rect rect = OnScreen(*child);
            const std::string& name = child->GetName();
            EXPECT_GE(rect.GetMin().x, left) << name;
            EXPECT_LE(rect.GetMax().x, right) << name;
            EXPECT_GE(rect.GetMin().y, BottomBarHeight) << name;
            EXPECT_GE(rect.size.x, MinTouchTarget) << name;
            EXPECT_GE(rect.size.y, MinTouchTarget) << name;
            for (const auto& [other, otherRect] : buttons) {
                bool apart = rect.GetMin().x >= otherRect.GetMax().x || otherRect.GetMin().x >= rect.GetMax().x ||
                             rect.GetMin().y >= otherRect.GetMax().y || otherRect.GetMin().y >= rect.GetMax().y;
                EXPECT_TRUE(apart) << name << " and " << other;
            }
            buttons.emplace_back(name, rect);
        }
        EXPECT_FALSE(buttons.empty());
    }

    // Every part of a working factory's controls keeps to the factory: within its two columns, above the front of
    // its footprint and under the roof line of its hall (the cells behind it are hidden by the hall up to there),
    // and above the bottom bar; the buttons shown are big enough to hit and apart.
    void ExpectKeptToTheFactory(Cell lowerLeft) {
        Engine::SceneObject& factory = ObjectAt(lowerLeft);
        Engine::Camera& camera = *Engine::Camera::GetMain();
        glm::vec3 pivot = factory.GetTransform().GetPosition();
        float bottom = camera.WorldToScreenPoint(pivot + glm::vec3(0, 0, -1)).y;
        float top = camera.WorldToScreenPoint(pivot + glm::vec3(0, FactoryHallHeight, 1)).y;
        Engine::SceneObject& widgets = WidgetsAt(lowerLeft);
        ::Testing::FieldPointer pointer(driver);
        float left = pointer.GetScreenPoint(lowerLeft).x - CellWidth / 2;
        float right = pointer.GetScreenPoint(lowerLeft + Cell{1, 0}).x + CellWidth / 2;
        for (const auto& child : widgets.GetChildren()) {
            if (!child->IsActiveSelf()) continue;
            Engine::Rect rect = OnScreen(*child);
            const std::string& name = child->GetName();
            EXPECT_GE(rect.GetMin().x, left) << name;
            EXPECT_LE(rect.GetMax().x, right) << name;
            EXPECT_GE(rect.GetMin().y, bottom) << name;
            EXPECT_LE(rect.GetMax().y, top) << name;
        }
        ExpectPressableButtons(widgets, lowerLeft, lowerLeft + Cell{1, 0});
    }

    ::Testing::LogCapture log;
    ::Testing::ScratchFolder data;
    ::Testing::ScratchFolder content;
    ::Testing::Driver driver;
    std::string _skipReason;

private:
    template <class T>
    static void Collect(const Engine::SceneObject& root, const std::string& path,
                        std::vector<std::pair<std::string, T*>>& out) {
        if (!root.IsActiveInHierarchy()) return;
        if (T* found = root.GetComponent<T>()) out.emplace_back(path, found);
        for (const auto& child : root.GetChildren()) Collect(*child, path + "/" + child->GetName(), out);
    }
};

TEST_F(BuildingControlsPictureTests, OpenedBuildingsShowALargeOpenButtonOnThemselves) {
    Conquer({1, 10});
    Conquer({2, 13});
    Show({4, 13});
    if (!Capture("opened-factory-and-border")) GTEST_SKIP() << _skipReason;
    ExpectReadableTexts(WidgetsAt({1, 10}));
    ExpectPressableButtons(WidgetsAt({1, 10}), {1, 10}, {2, 10});
    ExpectReadableTexts(WidgetsAt({2, 13}));
    ExpectPressableButtons(WidgetsAt({2, 13}), {2, 13}, {6, 13});

    Click("Activate", {1, 11});
    Conquer({3, 27});
    Show({3, 28});
    ASSERT_TRUE(Capture("opened-exit"));
    ExpectReadableTexts(WidgetsAt({3, 27}));
    ExpectPressableButtons(WidgetsAt({3, 27}), {3, 27}, {5, 27});
}

TEST_F(BuildingControlsPictureTests, AWorkingFactorysControlsReadWellAndKeepToItsCells) {
    Conquer({1, 10});
    Click("Activate", {1, 11});
    auto& mine = *ObjectAt({1, 10}).GetComponent<Mine>();
    driver.Wait(mine.GetMiningDuration() + 0.1);
    Show({1, 11});
    ASSERT_TRUE(mine.GetNeedManualGettingReward());
    if (!Capture("factory")) GTEST_SKIP() << _skipReason;
    ExpectReadableTexts(WidgetsAt({1, 10}));
    ExpectKeptToTheFactory({1, 10});

    // The widest numbers, with the upgrade affordable.
    Brennic::BigInteger coins;
    ASSERT_TRUE(Brennic::TryParseDecimal("999990000000000000", coins));
    Service<SoftCurrencySystem>().Add(coins);
    driver.RunFrames(1);
    Engine::SceneObject& widgets = WidgetsAt({1, 10});
    widgets.FindChild("Upgrade/Tiers")->GetComponent<Engine::Text>()->SetText("+99");
    widgets.FindChild("Upgrade/Cost")->GetComponent<Engine::Text>()->SetText(Widest);
    widgets.FindChild("Income/Value")->GetComponent<Engine::Text>()->SetText(Widest);
    driver.RunFrames(1);
    ASSERT_TRUE(Capture("factory-widest"));
    ExpectReadableTexts(widgets);
    ExpectKeptToTheFactory({1, 10});

    // Collected, the button gives its place back to what the factory makes.
    Click("Collect", {1, 10});
    driver.Wait(1.5);  // the coins are home
    ASSERT_FALSE(widgets.FindChild("Collect")->IsActiveSelf());
    widgets.FindChild("Income/Value")->GetComponent<Engine::Text>()->SetText(Widest);
    driver.RunFrames(1);
    ASSERT_TRUE(Capture("factory-income"));
    ExpectReadableTexts(widgets);
    ExpectKeptToTheFactory({1, 10});
}

TEST_F(BuildingControlsPictureTests, TargetsUnderAttackShowTheirBarAndTimeLeftAndLootShowsWhatItPays) {
    // A unit of the player's beside the zombie and one under the closed factory, as a fight has them.
    Service<SoftCurrencySystem>().Add(1000);
    for (Cell post : {Cell{4, 5}, Cell{1, 9}}) {
        driver.Click("BuyUnitButton");
        driver.Wait(0.5);
        ::Testing::FieldPointer(driver).Tap({7, 3});
        driver.Wait(0.5);
        ::Testing::FieldPointer(driver).Drag({7, 3}, post, false);
        driver.Wait(0.5);
    }
    for (Cell loot : {Cell{2, 7}, Cell{6, 7}, Cell{0, 8}}) Conquer(loot);

    // A second and a bit of blows on the zombie and on the closed factory, each taking a little health.
    driver.RunFrames(75);
    if (!Capture("fight-and-loot")) GTEST_SKIP() << _skipReason;
    for (Cell target : {Cell{4, 6}, Cell{1, 10}}) {
        Engine::SceneObject& widgets = WidgetsAt(target);
        EXPECT_TRUE(widgets.FindChild("Health")->IsActiveSelf());
        EXPECT_TRUE(widgets.FindChild("TimeLeft")->IsActiveSelf());
        EXPECT_FALSE(widgets.FindChild("TimeLeft")->GetComponent<Engine::Text>()->GetText().empty());
        ExpectReadableTexts(widgets);
    }
    for (Cell loot : {Cell{2, 7}, Cell{6, 7}, Cell{0, 8}}) {
        Engine::SceneObject& value = *WidgetsAt(loot).FindChild("Value");
        EXPECT_TRUE(value.IsActiveInHierarchy());
        EXPECT_FALSE(value.GetComponent<Engine::Text>()->GetText().empty());
        ExpectReadableTexts(WidgetsAt(loot));
    }
}

}  // namespace
}  // namespace Gameplay::Testing
