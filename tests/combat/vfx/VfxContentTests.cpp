// The game's own effects, played on the preview field with the real templates and settings: each bursts, then frees
// its copy for the next; and each is pictured mid-burst, to be looked at, over the models it belongs to.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "combat/vfx/VfxController.h"
#include "combat/vfx/VfxParent.h"
#include "combat/vfx/VfxPools.h"
#include "combat/vfx/VfxTypeEditor.h"
#include "data/content/VfxSettings.h"
#include "engine/camera/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvases.h"
#include "flows/startup/StartupFixture.h"
#include "framework/enums/DynamicEnum.h"
#include "support/fixtures/OffscreenWindow.h"

namespace Gameplay {
namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;
// The offset of the game scene's parent of effects.
constexpr glm::vec3 Offset{0, 0.3f, 0};
// Every burst is over by then.
constexpr double LongestBurst = 1.2;

// Where on the preview field each effect belongs, and the points it plays at (a border's three).
struct Stage {
    VfxType type;
    std::vector<glm::vec3> points;
};
const Stage Stages[] = {
    {VfxType::CreateSpawner, {{3, 0, 4}}},
    {VfxType::ExplosionSpawner, {{3, 0, 4}}},
    {VfxType::UnitsMerge, {{-2, 0, 5}}},
    {VfxType::ZombieDeath, {{0, 0, 6}}},
    {VfxType::DestroyContainer, {{-4, 0, 8}}},
    {VfxType::OpeningMine, {{-2.5f, 0, 10.5f}}},
    {VfxType::OpeningBorder, {{-2, 0, 13}, {0, 0, 13}, {2, 0, 13}}},
    {VfxType::DestroyBorder, {{-2, 0, 21}, {0, 0, 21}, {2, 0, 21}}},
};

class VfxContentTests : public Brennic::Testing::StartupTest {
protected:
    void OpenField(bool drawn) {
        if (drawn) {
            (void)Engine::Canvases::Get();
            renderer.emplace();
        }
        Open("FieldPreview");
        ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == "FieldPreview"; }));
        RunFor(0.1);
        Engine::Scene& scene = *GetScenes().GetActiveScene();
        parent = &scene.CreateObject("VfxParent").AddComponent<VfxParent>();
        parent->SetOffset(Offset);
        settings = VfxSettings::GetInstance();
        ASSERT_NE(settings, nullptr);
        pools.emplace(*settings, *parent);
        controller.emplace(*pools, *parent);
    }

    // Every layer of an effect's copy: the root's and its children's.
    static std::vector<Engine::ParticleSystem*> GetLayers(Engine::ParticleSystem& effect) {
        std::vector<Engine::ParticleSystem*> layers{&effect};
        for (const auto& child : effect.GetObject().GetChildren())
            if (auto* layer = child->GetComponent<Engine::ParticleSystem>()) layers.push_back(layer);
        return layers;
    }

    // Plays the stage's effect, its points a tenth of a second apart as a border's are.
    Engine::ParticleSystem* Play(const Stage& stage) {
        Engine::ParticleSystem* first = pools->GetEffect(stage.type);
        for (size_t i = 0; i < stage.points.size(); ++i) {
            if (i > 0) RunFor(0.1);
            controller->StartEffect(stage.type, stage.points[i]);
        }
        return first;
    }

    [[nodiscard]] Engine::Camera& GetCamera() { return *Engine::Camera::GetMain(); }
    // The game camera's pitch and height, looking at `point` from close by.
    void LookAt(const glm::vec3& point, float size) {
        GetCamera().SetOrthographicSize(size);
        float along = 20 / std::tan(glm::radians(50.0f));
        GetCamera().GetTransform().SetPosition({point.x, 20, point.z - along});
    }

    ::Testing::OffscreenWindow host;
    std::optional<Engine::Renderer> renderer;
    VfxParent* parent = nullptr;
    const VfxSettings* settings = nullptr;
    std::optional<VfxPools> pools;
    std::optional<VfxController> controller;
};

TEST_F(VfxContentTests, TheSettingsAndTheDesignersListNameEveryKindOnce) {
    ASSERT_NE(VfxSettings::GetInstance(), nullptr);
    std::vector<VfxType> listed;
    for (const VfxSettingsElement& element : VfxSettings::GetInstance()->Elements) listed.push_back(element.Type);
    std::vector<std::string> names;
    for (const auto& [type, name] : Brennic::GetMembers<VfxType>()) {
        EXPECT_EQ(std::count(listed.begin(), listed.end(), type), 1) << name;
        names.emplace_back(name);
    }
    EXPECT_EQ(listed.size(), names.size());

    VfxTypeEditor* editor = VfxTypeEditor::GetInstance();
    ASSERT_NE(editor, nullptr);
    std::vector<std::string> edited;
    for (const VfxTypeEditorElement& element : editor->Elements) edited.push_back(element.Type);
    EXPECT_EQ(edited, names);
    EXPECT_FALSE(editor->ValidateAll()) << "only an edited list is validated";
    editor->ValueChanged();
    EXPECT_TRUE(editor->ValidateAll());
    editor->Elements.push_back({"UnitsMerge"});
    EXPECT_FALSE(editor->ValidateAll()) << "a name listed twice";
    editor->Elements.back().Type = "Units Merge";
    EXPECT_FALSE(editor->ValidateAll()) << "a name with a space";
}

TEST_F(VfxContentTests, EveryEffectBurstsOnActivationAndFreesItsCopyWhenItIsOver) {
    OpenField(false);
    for (const Stage& stage : Stages) {
        SCOPED_TRACE(Brennic::DescribeMember(stage.type));
        Engine::ParticleSystem* effect = Play(stage);
        ASSERT_NE(effect, nullptr);
        RunFor(0.1);
        ASSERT_TRUE(effect->GetObject().IsActiveSelf());
        std::vector<Engine::ParticleSystem*> layers = GetLayers(*effect);
        EXPECT_GE(layers.size(), 2u) << "a burst of more than one kind of piece";
        for (Engine::ParticleSystem* layer : layers)
            EXPECT_FALSE(layer->GetParticles().empty()) << layer->GetObject().GetName() << " shows nothing";

        double started = Now();
        ASSERT_TRUE(RunUntil([&] { return !effect->GetObject().IsActiveSelf(); }, LongestBurst + 0.5));
        EXPECT_LE(Now() - started, LongestBurst);
        for (Engine::ParticleSystem* layer : layers) EXPECT_TRUE(layer->GetParticles().empty());
        // The copy is free again: the next effect of the kind takes it, and the pool made no other.
        EXPECT_EQ(pools->GetEffect(stage.type), effect);
    }
    EXPECT_EQ(parent->GetObject().GetChildren().size(), std::size(Stages) + 4)
        << "one copy a kind, and two more for each border's overlapping bursts";
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(VfxContentTests, EveryEffectIsPicturedMidBurstOverTheModelItBelongsTo) {
    if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
    OpenField(true);
    constexpr int Small = 270;
    for (const Stage& stage : Stages) {
        std::string name = Brennic::DescribeMember(stage.type);
        glm::vec3 middle = stage.points[stage.points.size() / 2];
        LookAt(middle, stage.points.size() > 1 ? 3.5f : 2.2f);
        RunFor(0.05);
        std::vector<uint32_t> before = renderer->ReadPixels(Small, Small * Height / Width);
        Play(stage);
        RunFor(0.15);
        std::vector<uint32_t> during = renderer->ReadPixels(Small, Small * Height / Width);
        size_t changed = 0;
        for (size_t i = 0; i < before.size(); ++i) changed += before[i] != during[i] ? 1 : 0;
        EXPECT_GT(changed, before.size() / 50) << name << " is hardly seen";
        renderer->CaptureFrame(Width / 2, Height / 2,
                               std::filesystem::path(::testing::TempDir()) / ("gridfront-vfx-" + name + ".png"));
        controller->Reset();
    }

    // All of them at once on the field as the game's camera sees it.
    GetCamera().SetOrthographicSize(8.53f);
    GetCamera().GetTransform().SetPosition({0, 20, -6.15f});
    for (const Stage& stage : Stages) {
        for (const glm::vec3& point : stage.points) controller->StartEffect(stage.type, point);
    }
    RunFor(0.15);
    renderer->CaptureFrame(Width, Height, std::filesystem::path(::testing::TempDir()) / "gridfront-vfx-field.png");
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay
