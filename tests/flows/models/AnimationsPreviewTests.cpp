// The units' and zombies' animations played on the preview scene's models by their own drivers and drawn by the real
// renderer: each unit winds up and lands its blow in front of itself at the frame that reports the hit, falls when
// knocked down and stands up again; each zombie sways while it waits and flinches while it is hit. The pictures are
// saved to look at.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "../startup/StartupFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvases.h"
#include "support/fixtures/OffscreenWindow.h"
#include "ui/animators/EnemyAnimatorController.h"
#include "ui/animators/UnitAnimatorController.h"

namespace Brennic {
namespace {

using Gameplay::AnimationType;

constexpr int Width = 1080;
constexpr int Height = 1920;
// Fine steps, so that every model can be stopped within a few milliseconds of the moment it is pictured at.
constexpr double Step = 1.0 / 240.0;
// How long before the blow the weapon is pictured drawn back.
constexpr float WindUpLead = 0.14f;

// A unit kind and the part of its weapon that strikes.
struct Kind {
    const char* name;
    const char* strikingPart;
};
const Kind Kinds[] = {{"MeleeWithSplash", "ArmRight/Weapon/Mallet"},
                      {"BeatsForward", "ArmRight/Weapon/Tip"},
                      {"BeatsAround", "ArmRight/Weapon/Blade"},
                      {"Supporter", "ArmRight/Weapon/Bag"}};

// The moment of the clip's first event of that name; a negative time when there is none.
float FindEventTime(const Engine::AnimationClip& clip, std::string_view operation) {
    for (const Engine::AnimationEvent& event : clip.GetEvents()) {
        if (event.operation == operation) return event.time;
    }
    return -1;
}

const Engine::AnimatorController::State& GetState(const Engine::Animator& animator, std::string_view name) {
    const Engine::AnimatorController& controller = *animator.GetController();
    return controller.GetStates()[static_cast<size_t>(controller.FindState(name))];
}

class AnimationsPreviewTests : public Testing::StartupTest {
protected:
    void SetUp() override {
        if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
        (void)Engine::Canvases::Get();
        renderer.emplace();
        Open("ModelsPreview");
        ASSERT_TRUE(RunUntil([&] { return GetActiveSceneName() == "ModelsPreview"; }));
        RunFor(0.1);
    }

    [[nodiscard]] Engine::SceneObject& Model(const std::string& name) {
        Engine::SceneObject* model = GetScenes().GetActiveScene()->FindObject(name);
        EXPECT_NE(model, nullptr) << name;
        return *model;
    }
    [[nodiscard]] static Engine::Animator& AnimatorOf(Engine::SceneObject& model) {
        return *model.GetComponent<Engine::Animator>();
    }
    // Where a part of the model is, in the model's own axes: +z is the way it faces.
    [[nodiscard]] static glm::vec3 PartInModel(Engine::SceneObject& model, std::string_view path) {
        Engine::SceneObject* part = model.FindChild(path);
        EXPECT_NE(part, nullptr) << model.GetName() << " has no " << path;
        if (!part) return {};
        return model.GetTransform().InverseTransformPoint(part->GetTransform().GetPosition());
    }
    // Seconds into the state playing now.
    [[nodiscard]] static float Seconds(const Engine::Animator& animator) {
        return animator.GetNormalizedTime() * GetState(animator, animator.GetCurrentStateName()).clip->GetLength();
    }

    // Starts the state on each model so that all of them reach their own moment in the same frame, then runs to it.
    void PlayTo(const std::vector<Engine::SceneObject*>& models, std::string_view state,
                const std::vector<float>& moments) {
        float latest = *std::max_element(moments.begin(), moments.end());
        int frames = static_cast<int>(std::lround(latest / Step));
        for (int frame = 0; frame <= frames; ++frame) {
            for (size_t i = 0; i < models.size(); ++i) {
                if (frame == static_cast<int>(std::lround((latest - moments[i]) / Step)))
                    AnimatorOf(*models[i]).Play(state);
            }
            app.RunFrames(1, Step);
        }
    }

    static void SetOutline(Engine::SceneObject& model, float width) {
        std::vector<Engine::MeshRenderer*> renderers;
        model.GetComponentsInChildren(renderers, true);
        for (Engine::MeshRenderer* renderer : renderers)
            renderer->GetMaterial().SetFloat(Engine::Material::OutlineWidthProperty, width);
    }

    void Capture(const std::string& name) {
        renderer->CaptureFrame(Width, Height,
                               std::filesystem::path(::testing::TempDir()) / ("gridfront-" + name + ".png"));
    }

    ::Testing::OffscreenWindow host;
    std::optional<Engine::Renderer> renderer;
};

TEST_F(AnimationsPreviewTests, EachUnitWindsUpAndLandsItsBlowInFrontOfItselfAtTheHitFrame) {
    std::vector<Engine::SceneObject*> models;
    std::vector<const Kind*> kinds;
    std::vector<float> hits, windUps;
    for (const Kind& kind : Kinds) {
        for (int tier = 1; tier <= 3; ++tier) {
            Engine::SceneObject& model = Model(kind.name + std::to_string(tier));
            // Side on to the camera, facing a target one cell to its left on the picture.
            glm::vec3 target = model.GetTransform().GetPosition() + glm::vec3(1, 0, 0);
            model.GetComponent<Gameplay::UnitAnimatorController>()->SetAnimation(AnimationType::Attack, target);
            EXPECT_GT(glm::dot(model.GetTransform().GetForward(), glm::vec3(1, 0, 0)), 0.999f) << model.GetName();
            const Engine::AnimationClip& clip = *GetState(AnimatorOf(model), "Attack").clip;
            float hit = FindEventTime(clip, "OnHitEvent");
            ASSERT_GT(hit, WindUpLead) << model.GetName();
            models.push_back(&model);
            kinds.push_back(&kind);
            hits.push_back(hit);
            windUps.push_back(hit - WindUpLead);
        }
    }
    app.RunFrames(30, Step);
    for (Engine::SceneObject* model : models) EXPECT_TRUE(AnimatorOf(*model).IsInState("Attack")) << model->GetName();

    PlayTo(models, "Attack", windUps);
    std::vector<glm::vec3> drawnBack;
    for (Engine::SceneObject* model : models)
        drawnBack.push_back(PartInModel(*model, kinds[drawnBack.size()]->strikingPart));
    Capture("units-wind-up");

    PlayTo(models, "Attack", hits);
    for (size_t i = 0; i < models.size(); ++i) {
        Engine::SceneObject& model = *models[i];
        EXPECT_NEAR(Seconds(AnimatorOf(model)), hits[i], 2 * Step) << model.GetName();
        glm::vec3 landed = PartInModel(model, kinds[i]->strikingPart);
        EXPECT_GT(glm::distance(landed, drawnBack[i]), 0.3f) << model.GetName() << ": the blow travels";
        if (std::string_view(kinds[i]->name) == "BeatsAround") {
            EXPECT_GT(glm::length(glm::vec2(landed.x, landed.z)), 0.6f) << model.GetName() << ": axes at arm's length";
        } else {
            EXPECT_GT(landed.z, 0.3f) << model.GetName() << ": the blow lands in front";
        }
    }
    Capture("units-strike");
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(AnimationsPreviewTests, AKnockedDownUnitLiesOnTheGroundAndRisesToItsIdle) {
    std::vector<Engine::SceneObject*> models;
    for (const Kind& kind : Kinds) models.push_back(&Model(kind.name + std::string("2")));
    std::vector<float> standing;
    for (Engine::SceneObject* model : models) {
        standing.push_back(PartInModel(*model, "Head").y);
        auto* driver = model->GetComponent<Gameplay::UnitAnimatorController>();
        driver->SetAnimation(AnimationType::Knockdown, driver->GetLookAt());
    }
    app.RunFrames(200, Step);
    for (size_t i = 0; i < models.size(); ++i) {
        EXPECT_TRUE(AnimatorOf(*models[i]).IsInState("Knockdown")) << models[i]->GetName();
        EXPECT_LT(PartInModel(*models[i], "Head").y, 0.45f) << models[i]->GetName() << " lies on the ground";
    }
    Capture("units-knocked-down");

    for (Engine::SceneObject* model : models) {
        auto* driver = model->GetComponent<Gameplay::UnitAnimatorController>();
        driver->SetAnimation(AnimationType::Rise, driver->GetLookAt());
    }
    app.RunFrames(240, Step);
    for (size_t i = 0; i < models.size(); ++i) {
        EXPECT_TRUE(AnimatorOf(*models[i]).IsInState("Idle")) << models[i]->GetName();
        EXPECT_NEAR(PartInModel(*models[i], "Head").y, standing[i], 0.05f) << models[i]->GetName() << " stands";
    }
    Capture("units-idle");
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(AnimationsPreviewTests, ZombiesSwayWhileTheyWaitAndFlinchWhileTheyAreHit) {
    for (int tier = 1; tier <= 3; ++tier) {
        Engine::SceneObject& zombie = Model("Zombie" + std::to_string(tier));
        auto* driver = zombie.GetComponent<Gameplay::EnemyAnimatorController>();
        ASSERT_NE(driver, nullptr);
        driver->SetAnimation(AnimationType::Idle, {});
        EXPECT_GT(glm::dot(zombie.GetTransform().GetForward(), glm::vec3(0, 0, -1)), 0.999f)
            << zombie.GetName() << " faces the player";
        float left = 1e9f, right = -1e9f;
        for (int frame = 0; frame < 480; ++frame) {
            app.RunFrames(1, Step);
            float x = PartInModel(zombie, "Head").x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        EXPECT_GT(right - left, 0.04f) << zombie.GetName() << " sways";
    }

    std::vector<Engine::SceneObject*> zombies;
    std::vector<float> rest;
    for (int tier = 1; tier <= 3; ++tier) {
        Engine::SceneObject& zombie = Model("Zombie" + std::to_string(tier));
        zombies.push_back(&zombie);
        rest.push_back(PartInModel(zombie, "Head").z);
        zombie.GetComponent<Gameplay::EnemyAnimatorController>()->SetAnimation(AnimationType::Damage, {});
    }
    std::vector<float> recoil(zombies.size(), 0);
    for (int frame = 0; frame < 60; ++frame) {
        app.RunFrames(1, Step);
        for (size_t i = 0; i < zombies.size(); ++i)
            recoil[i] = std::max(recoil[i], rest[i] - PartInModel(*zombies[i], "Head").z);
        if (frame == 30) {
            // As combat flashes them while they are hit.
            for (Engine::SceneObject* zombie : zombies) SetOutline(*zombie, 35);
            Capture("zombies-flinch");
            for (Engine::SceneObject* zombie : zombies) SetOutline(*zombie, 0);
        }
    }
    for (size_t i = 0; i < zombies.size(); ++i) {
        EXPECT_TRUE(AnimatorOf(*zombies[i]).IsInState("Damage")) << zombies[i]->GetName();
        EXPECT_GT(recoil[i], 0.05f) << zombies[i]->GetName() << " is knocked back by the blow";
    }
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic
