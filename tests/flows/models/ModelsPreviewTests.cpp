// Every unit and zombie model, laid out by the preview scene and drawn by the real renderer, saved as a picture to
// look at. The models are made from their templates as the game makes them, so a part that animations will look
// for by name must be there.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../startup/StartupFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvases.h"
#include "support/fixtures/OffscreenWindow.h"

namespace Brennic {
namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;

class ModelsPreviewTests : public Testing::StartupTest {
protected:
    ::Testing::OffscreenWindow host;
};

// The shapes a model is drawn with, its own and its parts'.
int CountShapes(const Engine::SceneObject& object) {
    int count = object.GetComponent<Engine::MeshRenderer>() ? 1 : 0;
    for (const auto& child : object.GetChildren()) count += CountShapes(*child);
    return count;
}

TEST_F(ModelsPreviewTests, EveryModelIsMadeFromItsTemplateWithItsNamedPartsAndIsDrawn) {
    if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
    (void)Engine::Canvases::Get();
    Engine::Renderer renderer;
    Open("ModelsPreview");
    ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == "ModelsPreview"; }));
    RunFor(0.1);

    std::vector<std::string> models;
    for (const char* kind : {"MeleeWithSplash", "BeatsForward", "BeatsAround", "Supporter"}) {
        for (int tier = 1; tier <= 3; ++tier) models.push_back(kind + std::to_string(tier));
    }
    for (int tier = 1; tier <= 3; ++tier) models.push_back("Zombie" + std::to_string(tier));

    Engine::Scene* scene = GetScenes().GetActiveScene();
    for (const std::string& name : models) {
        Engine::SceneObject* model = scene->FindObject(name);
        ASSERT_NE(model, nullptr) << name;
        bool isUnit = name.rfind("Zombie", 0) != 0;
        // The weapon is held in the right hand, so that it follows the arm's swing.
        for (const char* part : {"Head", "Body", "ArmLeft", "ArmRight", "LegLeft", "LegRight", "ArmRight/Weapon"}) {
            if (!isUnit && std::string(part) == "ArmRight/Weapon") continue;
            EXPECT_NE(model->FindChild(part), nullptr) << name << " has no " << part;
        }
        int shapes = CountShapes(*model);
        EXPECT_GE(shapes, 10) << name;
        EXPECT_LE(shapes, 25) << name;
    }

    renderer.CaptureFrame(Width, Height, std::filesystem::path(::testing::TempDir()) / "gridfront-models.png");
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic
