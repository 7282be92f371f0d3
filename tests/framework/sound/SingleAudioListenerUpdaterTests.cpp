/*
 * Checks that a listener kept across scene loads is tied to the current main camera through its
 * position and rotation constraints, and rests at the origin when there is none. The tests create
 * and unload scenes by hand, run a few frames so that the updater and the constraints can act, and
 * then compare the constraints' sources and the resulting transforms.
 */
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/constraints/PositionConstraint.h"
#include "engine/constraints/RotationConstraint.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/sound/SingleAudioListenerUpdater.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

// GoogleTest builds a new fixture for each test, so scenes and the kept listener do not carry over
// from one test to the next.
class SingleAudioListenerUpdaterTests : public ::testing::Test {
protected:
    Engine::SceneObject& AddCamera(Engine::Scene& scene, glm::vec3 position, float pitchDegrees) {
        Engine::SceneObject& object = scene.CreateObject("Main Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalEulerAngles({pitchDegrees, 0, 0});
        object.AddComponent<Engine::Camera>().SetMain(true);
        return object;
    }

    // The listener outlives the scenes, as the game's one listener does.
    Engine::SceneObject& AddListener(Engine::Scene& scene) {
        Engine::SceneObject& object = scene.CreateObject("Listener");
        // Away from the origin and from the cameras, so a listener that was never moved cannot
        // pass.
        object.GetTransform().SetPosition({3, 4, 5});
        object.AddComponent<Engine::PositionConstraint>();
        object.AddComponent<Engine::RotationConstraint>();
        // Added after both constraints, because the tests expect these to be set up as soon as
        // this method returns, before a frame has run.
        object.AddComponent<SingleAudioListenerUpdater>();
        application.Get().GetScenes().KeepAcrossLoads(object);
        return object;
    }

    static void ExpectAt(const Engine::SceneObject& listener, const Engine::SceneObject& target) {
        EXPECT_NEAR(glm::distance(listener.GetTransform().GetPosition(), target.GetTransform().GetPosition()), 0,
                    1e-4f);
        // A quaternion and its negative describe the same rotation, so the dot product of two
        // equal rotations may be 1 or -1; hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(listener.GetTransform().GetRotation(), target.GetTransform().GetRotation())), 1,
                    1e-4f);
    }

    ::Testing::TestApplication application;
};

TEST_F(SingleAudioListenerUpdaterTests, TheListenerFollowsTheMainCameraOfEachNewScene) {
    Engine::SceneManager& scenes = application.Get().GetScenes();
    Engine::Scene& first = scenes.CreateScene("First");
    Engine::SceneObject& firstCamera = AddCamera(first, {0, 20, 0}, 50);
    Engine::SceneObject& listener = AddListener(first);
    auto* position = listener.GetComponent<Engine::PositionConstraint>();
    auto* rotation = listener.GetComponent<Engine::RotationConstraint>();
    EXPECT_EQ(position->GetSource().TryGet(), &firstCamera) << "it looks once when it is created";
    EXPECT_EQ(rotation->GetSource().TryGet(), &firstCamera);
    EXPECT_EQ(position->GetWeight(), 1.0f);
    application.RunFrames(1);
    ExpectAt(listener, firstCamera);

    // This destroys the first camera, so firstCamera must not be used from here on. The listener
    // was created in the same scene and survives through KeepAcrossLoads.
    scenes.UnloadScene(first);
    Engine::Scene& second = scenes.CreateScene("Second");
    Engine::SceneObject& secondCamera = AddCamera(second, {2, 30, -4}, 35);
    application.RunFrames(2);
    EXPECT_EQ(position->GetSource().TryGet(), &secondCamera);
    EXPECT_EQ(rotation->GetSource().TryGet(), &secondCamera);
    ExpectAt(listener, secondCamera);
}

TEST_F(SingleAudioListenerUpdaterTests, WithoutACameraToFollowTheListenerWaitsAtTheOrigin) {
    Engine::SceneManager& scenes = application.Get().GetScenes();
    Engine::Scene& first = scenes.CreateScene("First");
    Engine::SceneObject& listener = AddListener(first);
    // No frame has run yet, so the starting position {3, 4, 5} was already given up when the
    // updater was added.
    EXPECT_EQ(listener.GetTransform().GetPosition(), glm::vec3(0));
    EXPECT_EQ(listener.GetTransform().GetRotation(), glm::quat(1, 0, 0, 0));

    AddCamera(first, {0, 20, 0}, 50);
    application.RunFrames(2);
    scenes.UnloadScene(first);
    scenes.CreateScene("Empty");
    application.RunFrames(2);
    EXPECT_FALSE(listener.GetComponent<Engine::PositionConstraint>()->GetSource());
    EXPECT_FALSE(listener.GetComponent<Engine::RotationConstraint>()->GetSource());
    // Back at the origin, not left at {0, 20, 0} where the unloaded camera stood.
    EXPECT_EQ(listener.GetTransform().GetPosition(), glm::vec3(0));
}

}  // namespace
}  // namespace Brennic
