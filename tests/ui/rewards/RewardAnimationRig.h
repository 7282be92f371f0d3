#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "data/content/TemplateRef.h"
#include "data/settings/ReadSettings.h"
#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/RewardsSystemSettings.h"
#include "ui/rewards/GradeAnimationController.h"
#include "ui/rewards/GradeAnimationElement.h"
#include "ui/rewards/GradeAnimationSettings.h"
#include "ui/rewards/RewardAnimationHelper.h"
#include "ui/rewards/RewardAnimationMarks.h"
#include "ui/rewards/RewardAnimationSettings.h"
#include "ui/rewards/RewardElement.h"

// The reward flights and grade labels wired as the game wires them, for a test's game container: an overlay canvas
// whose "Flights" child holds the pools and whose "Coins", "Pills" and "Banknotes" stand for the top bar's counters,
// small templates of the element (count text and waypoints), the icon, the sprites of coins, Pills and banknotes
// (sprites/coin, sprites/pill, sprites/banknote) and the two labels (a merge label that says
// "TIER UP!", a factory label that says "x2" until told otherwise), and their settings. A fixture makes one in its
// constructor, with its way of writing content, and calls `Bind` from its game container's bindings; `Bind` also
// makes the game's camera (orthographic, size 8.53 with the width kept, pitched 50 degrees at y = 20) unless the
// fixture binds a camera of its own.
namespace Gameplay::Testing {

class RewardAnimationRig {
public:
    using WriteContent = std::function<void(std::string_view path, std::string_view text)>;

    static constexpr std::string_view IconName = "RewardIcon";
    static constexpr std::string_view ElementName = "RewardElement";

    explicit RewardAnimationRig(const WriteContent& write) {
        write("templates/rewards/canvas.json", R"({"name": "RewardsCanvas", "components": [
            {"type": "Canvas", "renderMode": "Overlay", "sortingOrder": 20}, {"type": "RectTransform"},
            {"type": "RewardAnimationMarks", "_canvasRectTransform": ".", "_parent": "Flights", "_currencyMarks": [
                {"Type": "SoftCurrency", "Element": "Coins"}, {"Type": "UpgradeCurrency", "Element": "Pills"},
                {"Type": "HardCurrency", "Element": "Banknotes"}]}],
          "children": [
            {"name": "Flights", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
            {"name": "Coins", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                "anchoredPosition": [240, -100], "sizeDelta": [80, 80]}]},
            {"name": "Pills", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                "anchoredPosition": [540, -100], "sizeDelta": [80, 80]}]},
            {"name": "Banknotes", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                "anchoredPosition": [840, -100], "sizeDelta": [80, 80]}]}]})");
        write("templates/rewards/element.json", R"({"name": "RewardElement", "components": [
            {"type": "RectTransform", "sizeDelta": [300, 300]},
            {"type": "RewardElement", "_countText": "Count", "_textStartPosition": "TextStart",
             "_textCenterPosition": "TextCenter", "_textFinishPosition": "TextFinish", "_imageOffset": "Offset"}],
          "children": [{"name": "Offset", "position": [100, 60, 0]}, {"name": "TextStart", "position": [0, 50, 0]},
            {"name": "TextCenter", "position": [0, 120, 0]}, {"name": "TextFinish", "position": [0, 200, 0]},
            {"name": "Count", "components": [{"type": "RectTransform", "anchoredPosition": [0, 50],
                "sizeDelta": [300, 80]}, {"type": "Text"}]}]})");
        write("templates/rewards/icon.json", R"({"name": "RewardIcon", "components": [
            {"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "Image", "raycastTarget": false}]})");
        write("templates/rewards/merge.json", Label("MergeLabel", "TIER UP!"));
        write("templates/rewards/factory.json", Label("FactoryLabel", "x2"));
        for (std::string_view sprite : {"coin", "pill", "banknote"})
            write(fmt::format("sprites/{}.svg", sprite), R"(<svg xmlns="http://www.w3.org/2000/svg" width="16"
                height="16" viewBox="0 0 16 16"><circle cx="8" cy="8" r="7" fill="#FFC531"/></svg>)");
        // Read once their templates exist.
        rewardAnimationSettings = ReadSettings<RewardAnimationSettings>(R"({
            "RewardElementTemplate": "templates/rewards/element", "ImageTemplate": "templates/rewards/icon",
            "MovingTextDuration": 0.3, "RandomizeImagesDuration": 0.2, "MovingImagesDuration": 0.5,
            "MovingInstanceImageDelay": 0.1})");
        gradeAnimationSettings = ReadSettings<GradeAnimationSettings>(R"({"_elements": [
            {"Type": "Unit", "Template": "templates/rewards/merge"}, {"Type": "Mine", "Template": "templates/rewards/factory"}],
            "ShowDuration": 0.6, "MovementDuration": 0.4})");
    }

    void Bind(Engine::Container& c, Engine::Scene& scene, bool makeCamera = true) {
        if (makeCamera) {
            Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
            cameraObject.GetTransform().SetPosition({0, 20, 0});
            cameraObject.GetTransform().SetLocalEulerAngles({50, 0, 0});
            camera = &cameraObject.AddComponent<Engine::Camera>();
            camera->SetOrthographicSize(8.53f);
            camera->SetWidthKept(true);
            camera->SetMain(true);
            c.BindInstance(*camera).AsSelf();
        }
        canvas = &Engine::Instantiate(*TemplateRef("templates/rewards/canvas").LoadNow(), scene);
        marks = canvas->GetComponent<RewardAnimationMarks>();
        c.BindInstance(*Brennic::RewardsSystemSettings::GetInstance()).AsSelf();
        c.BindInstance(rewardAnimationSettings).AsSelf();
        c.BindInstance(gradeAnimationSettings).AsSelf();
        c.Bind<RewardAnimationHelper>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
        c.BindInstance(*marks).AsSelf();
        c.Bind<GradeAnimationController>().AsSelf().AsInterfaces<Engine::IInitializable>().Eager();
    }

    // What the pools hold, busy or free, under the flights' parent (icons lent to an element included).
    [[nodiscard]] int CountObjects(std::string_view name) const { return Count(GetFlights(), name, false); }
    // Those of them that are busy now.
    [[nodiscard]] int CountActive(std::string_view name) const { return Count(GetFlights(), name, true); }
    [[nodiscard]] std::vector<RewardElement*> ShownElements() const {
        std::vector<RewardElement*> elements;
        GetFlights().GetComponentsInChildren(elements);
        return elements;
    }
    [[nodiscard]] std::vector<GradeAnimationElement*> ShownLabels() const {
        std::vector<GradeAnimationElement*> labels;
        GetFlights().GetComponentsInChildren(labels);
        return labels;
    }
    [[nodiscard]] Engine::SceneObject& GetFlights() const { return *canvas->FindChild("Flights"); }
    // Where a counter stands, in the world of the overlay canvas (screen pixels).
    [[nodiscard]] glm::vec3 CounterPosition(std::string_view name) const {
        return canvas->FindChild(name)->GetTransform().GetPosition();
    }

    RewardAnimationSettings rewardAnimationSettings;
    GradeAnimationSettings gradeAnimationSettings;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* canvas = nullptr;
    RewardAnimationMarks* marks = nullptr;

private:
    static std::string Label(std::string_view name, std::string_view text) {
        return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform", "sizeDelta": [200, 100]}},
            {{"type": "CanvasGroup"}}, {{"type": "GradeAnimationElement", "_movableObject": "Movable",
              "_canvasGroup": ".", "_text": "Movable/Text", "_startPosition": "Start", "_finishPositin": "Finish"}}],
          "children": [{{"name": "Start", "position": [0, 80, 0]}}, {{"name": "Finish", "position": [0, 200, 0]}},
            {{"name": "Movable", "position": [0, 80, 0], "children": [{{"name": "Text", "components": [
                {{"type": "RectTransform", "sizeDelta": [200, 80]}}, {{"type": "Text", "text": "{}"}}]}}]}}]}})",
                           name, text);
    }

    static int Count(const Engine::SceneObject& object, std::string_view name, bool activeOnly) {
        int count = 0;
        for (const auto& child : object.GetChildren()) {
            if (child->GetName() == name && (!activeOnly || child->IsActiveSelf())) ++count;
            count += Count(*child, name, activeOnly);
        }
        return count;
    }
};

}  // namespace Gameplay::Testing
