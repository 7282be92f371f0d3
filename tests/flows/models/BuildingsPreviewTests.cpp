// The buildings, parcels, pick-ups and grounds, made from their templates as the game makes them, laid out by the
// preview scenes and drawn by the real renderer. Each model must stay on the cells it stands on, or it would hide or
// be hidden by its neighbours; each ground must fill the game's view wherever the camera scrolls, or the view shows
// the void at its edges. The pictures are saved to look at.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "../startup/StartupFixture.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/host/Screen.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvases.h"
#include "support/fixtures/OffscreenWindow.h"
#include "ui/animators/FanAnimation.h"
#include "ui/animators/TrolleyAnimator.h"

namespace Brennic {
namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;
constexpr int TallHeight = 2400;
// The game's camera: its height above the ground, its pitch and its half height on the reference screen.
constexpr float GameCameraHeight = 20;
constexpr float GameCameraPitch = 50;
constexpr float GameCameraSize = 8.53f;
// How far a shape may stray past the edge of its cells: an outline's width, no more.
constexpr float CellMargin = 0.06f;
// A tyre or a stone may sit half buried; a whole model may not.
constexpr float SunkAtMost = 0.1f;
constexpr int ShapeBudget = 40;
constexpr int GroundShapeBudget = 400;

struct Footprint {
    const char* name;
    int width;
    int depth;
    // The pivot's cell, counted from the footprint's bottom left; -1 for the footprint's centre.
    int pivotRow = -1;
};

const Footprint Models[] = {
    {"HeadOffice", 5, 2, 0},
    {"FactoryClosedLeft", 2, 2},
    {"FactoryClosedRight", 2, 2},
    {"FactoryOpenedLeft", 2, 2},
    {"FactoryOpenedRight", 2, 2},
    {"FactoryWorkingLeft", 2, 2},
    {"FactoryWorkingRight", 2, 2},
    {"BorderClosed", 5, 1},
    {"BorderOpened", 5, 1},
    {"ExitClosed", 3, 2},
    {"ExitOpened", 3, 2},
    {"Wall", 2, 1},
    {"Outskirts", 9, 3},
    {"Crate", 1, 1},
    {"UnitParcel", 1, 1},
    {"UnitAdsParcel", 1, 1},
    {"SoftCurrencyParcel", 1, 1},
    {"SoftCurrencyAdsParcel", 1, 1},
    {"UpgradeCurrencyParcel", 1, 1},
    {"UpgradeCurrencyAdsParcel", 1, 1},
    {"ToolParcel", 1, 1},
    {"SpecialUnitParcel", 1, 1},
    {"Coins", 1, 1},
    {"Pills", 1, 1},
    {"Banknotes", 1, 1},
    {"Chest1", 1, 1},
    {"Chest2", 1, 1},
    {"Chest3", 1, 1},
    {"Chest4", 1, 1},
    {"Chest5", 1, 1},
};

// Where the preview scene stands each group of models, and the camera that frames it.
struct Stage {
    const char* name;
    float x;
    float size;
};
constexpr float StageSpacing = 30;
const Stage Stages[] = {{"preview-shelter", 0, 8.53f},
                        {"preview-factories", 30, 8.53f},
                        {"preview-parcels", 60, 4.5f},
                        {"preview-pickups", 90, 4.5f}};

// The rows of each level, from the table of levels: level 1 is 32 deep, 2 to 6 are 52, 7 to 10 are 61.
int GetUpEdge(int level) {
    return level == 1 ? 31 : level <= 6 ? 51 : 60;
}

struct Box {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
};

void CollectRenderers(const Engine::SceneObject& object, std::vector<Engine::MeshRenderer*>& result) {
    if (auto* renderer = object.GetComponent<Engine::MeshRenderer>()) result.push_back(renderer);
    for (const auto& child : object.GetChildren()) CollectRenderers(*child, result);
}

// The box around a model's shapes, in the model's own axes (its turn and scale undone).
Box MeasureShapes(const Engine::SceneObject& model) {
    std::vector<Engine::MeshRenderer*> renderers;
    CollectRenderers(model, renderers);
    glm::mat4 toModel = model.GetTransform().GetWorldToLocal();
    Box box;
    for (const Engine::MeshRenderer* renderer : renderers) {
        glm::mat4 shape = toModel * renderer->GetTransform().GetLocalToWorld();
        float halfHeight = renderer->GetShape() == Engine::MeshShape::Capsule ? 1.0f : 0.5f;
        for (int corner = 0; corner < 8; ++corner) {
            glm::vec4 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? halfHeight : -halfHeight,
                            (corner & 4) ? 0.5f : -0.5f, 1);
            glm::vec3 point(shape * local);
            box.min = glm::min(box.min, point);
            box.max = glm::max(box.max, point);
        }
    }
    return box;
}

Engine::SceneObject* FindDescendant(const Engine::SceneObject& object, std::string_view name) {
    for (const auto& child : object.GetChildren()) {
        if (child->GetName() == name) return child.get();
        if (Engine::SceneObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// The ground z at the bottom and at the top of the game camera's view, for a camera at z 0 on a screen of this
// height; the view is 1080 wide on every screen.
glm::vec2 GetViewOnGround(int screenHeight) {
    float halfHeight = GameCameraSize * (static_cast<float>(screenHeight) / Height);
    float pitch = glm::radians(GameCameraPitch);
    float along = GameCameraHeight / std::tan(pitch);
    return {along - halfHeight / std::sin(pitch), along + halfHeight / std::sin(pitch)};
}

class BuildingsPreviewTests : public Testing::StartupTest {
protected:
    void OpenPreview(const std::string& scene) {
        (void)Engine::Canvases::Get();
        renderer.emplace();
        Open(scene);
        ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == scene; }));
        RunFor(0.1);
    }

    [[nodiscard]] Engine::Scene& GetScene() { return *GetScenes().GetActiveScene(); }
    [[nodiscard]] Engine::Camera& GetCamera() { return *Engine::Camera::GetMain(); }

    void PlaceGameCamera(float z) {
        GetCamera().SetOrthographicSize(GameCameraSize);
        GetCamera().GetTransform().SetPosition({0, GameCameraHeight, z});
    }

    // The camera fills the application's screen, so a taller picture needs a taller screen; the window's own size
    // comes back at the end of the test.
    void UseScreen(int height) {
        Engine::Screen& screen = Engine::Screen::Get();
        if (!windowSize) windowSize = {screen.GetWindowSize(), screen.GetDrawableSize()};
        screen.SetWindowSize({Width, height}, {Width, height});
    }
    void TearDown() override {
        if (windowSize) Engine::Screen::Get().SetWindowSize(windowSize->first, windowSize->second);
    }

    // Pixels of the picture where nothing was drawn: the clear colour is set to one no model or ground uses.
    int CountVoidPixels(int width, int height) {
        Engine::Lighting& lighting = Engine::Lighting::Get();
        glm::vec3 clear = lighting.clearColor;
        lighting.clearColor = {1, 0, 1};
        std::vector<uint32_t> pixels = renderer->ReadPixels(width, height);
        lighting.clearColor = clear;
        return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](uint32_t rgba) {
            int r = static_cast<int>(rgba & 0xFF), g = static_cast<int>((rgba >> 8) & 0xFF),
                b = static_cast<int>((rgba >> 16) & 0xFF);
            return r > 240 && g < 16 && b > 240;
        }));
    }

    void Capture(const std::string& name, int width = Width, int height = Height) {
        renderer->CaptureFrame(width, height,
                               std::filesystem::path(::testing::TempDir()) / ("gridfront-" + name + ".png"));
    }

    ::Testing::OffscreenWindow host;
    std::optional<Engine::Renderer> renderer;
    std::optional<std::pair<glm::ivec2, glm::ivec2>> windowSize;  // the window's and the drawable's, before
};

TEST_F(BuildingsPreviewTests, EveryModelStaysOnItsCellsWithinTheShapeBudgetAndIsPictured) {
    if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
    OpenPreview("BuildingsPreview");

    for (const Footprint& footprint : Models) {
        Engine::SceneObject* model = GetScene().FindObject(footprint.name);
        ASSERT_NE(model, nullptr) << footprint.name;
        std::vector<Engine::MeshRenderer*> shapes;
        CollectRenderers(*model, shapes);
        EXPECT_GE(shapes.size(), 10u) << footprint.name;
        EXPECT_LE(shapes.size(), static_cast<size_t>(ShapeBudget)) << footprint.name;

        float halfWidth = footprint.width * 0.5f;
        float below = footprint.pivotRow < 0 ? footprint.depth * 0.5f : footprint.pivotRow + 0.5f;
        float above = footprint.depth - below;
        Box box = MeasureShapes(*model);
        EXPECT_GE(box.min.x, -halfWidth - CellMargin) << footprint.name;
        EXPECT_LE(box.max.x, halfWidth + CellMargin) << footprint.name;
        EXPECT_GE(box.min.z, -below - CellMargin) << footprint.name;
        EXPECT_LE(box.max.z, above + CellMargin) << footprint.name;
        EXPECT_GE(box.min.y, -SunkAtMost) << footprint.name << " sinks into the ground";
    }

    // A working factory has the parts its animations turn and show: a fan that turns about its own axis only, and a
    // cart whose animator its factory finds.
    for (const char* side : {"FactoryWorkingLeft", "FactoryWorkingRight"}) {
        Engine::SceneObject& model = *GetScene().FindObject(side);
        Engine::SceneObject* fan = FindDescendant(model, "Fan");
        ASSERT_NE(fan, nullptr) << side;
        EXPECT_NE(fan->GetComponent<Gameplay::FanAnimation>(), nullptr) << side;
        glm::quat turn = fan->GetTransform().GetLocalRotation();
        EXPECT_NEAR(std::abs(turn.x) + std::abs(turn.z), 0, 1e-5f) << side << ": the fan turns about its axis";
        Engine::SceneObject* trolley = FindDescendant(model, "Trolley");
        ASSERT_NE(trolley, nullptr) << side;
        EXPECT_NE(trolley->GetComponent<Engine::Animator>(), nullptr) << side;
        EXPECT_NE(model.GetComponentInChildren<Gameplay::TrolleyAnimator>(), nullptr) << side;
    }

    // Each stage's picture shows every model standing on it, the working factories' smoke risen.
    RunFor(1.5);
    for (const Stage& stage : Stages) {
        GetCamera().SetOrthographicSize(stage.size);
        GetCamera().GetTransform().SetPosition({stage.x, 12, 0});
        for (const Footprint& footprint : Models) {
            glm::vec3 position = GetScene().FindObject(footprint.name)->GetTransform().GetPosition();
            if (std::abs(position.x - stage.x) > StageSpacing / 2) continue;
            glm::vec3 onScreen = GetCamera().WorldToViewportPoint(position);
            EXPECT_TRUE(onScreen.x > 0 && onScreen.x < 1 && onScreen.y > 0 && onScreen.y < 1)
                << footprint.name << " is outside the " << stage.name << " picture";
        }
        Capture(stage.name);
    }
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(BuildingsPreviewTests, EachRightFactoryIsTheMirrorImageOfTheLeft) {
    if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
    OpenPreview("BuildingsPreview");
    // Each fan turns at its own pace: they are compared stopped at rest.
    for (const char* side : {"FactoryWorkingLeft", "FactoryWorkingRight"}) {
        Engine::SceneObject* fan = FindDescendant(*GetScene().FindObject(side), "Fan");
        ASSERT_NE(fan, nullptr) << side;
        fan->GetComponent<Gameplay::FanAnimation>()->SetEnabled(false);
        fan->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }

    for (const char* state : {"Closed", "Opened", "Working"}) {
        std::vector<Engine::MeshRenderer*> left, right;
        Engine::SceneObject* leftModel = GetScene().FindObject(std::string("Factory") + state + "Left");
        Engine::SceneObject* rightModel = GetScene().FindObject(std::string("Factory") + state + "Right");
        CollectRenderers(*leftModel, left);
        CollectRenderers(*rightModel, right);
        ASSERT_EQ(left.size(), right.size()) << state;
        const glm::mat4 mirror =
            glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));
        for (size_t i = 0; i < left.size(); ++i) {
            glm::mat4 a = leftModel->GetTransform().GetWorldToLocal() * left[i]->GetTransform().GetLocalToWorld();
            glm::mat4 b = rightModel->GetTransform().GetWorldToLocal() * right[i]->GetTransform().GetLocalToWorld();
            glm::mat4 mirrored = mirror * a * mirror;
            float worst = 0;
            for (int column = 0; column < 4; ++column) {
                for (int row = 0; row < 3; ++row)
                    worst = std::max(worst, std::abs(mirrored[column][row] - b[column][row]));
            }
            EXPECT_LT(worst, 1e-3f) << state << " " << left[i]->GetObject().GetName();
            EXPECT_EQ(left[i]->GetShape(), right[i]->GetShape()) << state << " " << left[i]->GetObject().GetName();
        }
    }
}

TEST_F(BuildingsPreviewTests, EveryGroundFillsTheGameViewWhereverTheCameraScrolls) {
    if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
    OpenPreview("FieldPreview");
    GetScene().FindObject("Meadow")->SetActive(false);

    for (int level = 1; level <= 10; ++level) {
        std::string guid = std::string("Ground") + (level < 10 ? "0" : "") + std::to_string(level);
        auto source =
            app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/models/grounds/" + guid);
        Engine::SceneObject& ground = Engine::Instantiate(*source, GetScene());
        std::vector<Engine::MeshRenderer*> shapes;
        CollectRenderers(ground, shapes);
        EXPECT_LE(shapes.size(), static_cast<size_t>(GroundShapeBudget)) << guid;

        // The camera scrolls from where the view's bottom shows the first row to where its top shows the last,
        // each with half a cell to spare, on the shortest screen and the tallest.
        for (int height : {Height, TallHeight}) {
            UseScreen(height);
            glm::vec2 view = GetViewOnGround(height);
            float lowest = -0.5f - view.x;
            float highest = std::max(lowest, GetUpEdge(level) + 0.5f - view.y);
            for (float z : {lowest, highest}) {
                PlaceGameCamera(z);
                EXPECT_EQ(CountVoidPixels(Width / 4, height / 4), 0)
                    << guid << " on a screen " << height << " high, camera at z " << z;
            }
        }
        UseScreen(Height);
        PlaceGameCamera(-0.5f - GetViewOnGround(Height).x);
        Capture(guid, Width / 2, Height / 2);
        ground.Destroy();
        RunFor(0.02);
    }
}

TEST_F(BuildingsPreviewTests, TheFieldIsDrawnThroughTheGameCameraOnTwoGrounds) {
    if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
    OpenPreview("FieldPreview");
    PlaceGameCamera(-0.5f - GetViewOnGround(Height).x);
    RunFor(0.5);
    EXPECT_EQ(CountVoidPixels(Width / 4, Height / 4), 0);
    Capture("field-ground01");

    GetScene().FindObject("Meadow")->SetActive(false);
    GetScene().FindObject("Snow")->SetActive(true);
    RunFor(0.5);
    EXPECT_EQ(CountVoidPixels(Width / 4, Height / 4), 0);
    Capture("field-ground04");
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic
