#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/fixtures/TestApplication.h"
#include "ui/animators/FanAnimation.h"

namespace Gameplay {
namespace {

class FanAnimationTests : public ::testing::Test {
protected:
    FanAnimation& MakeFan() {
        Engine::SceneObject& mount = scene.CreateObject("FanMount");
        mount.GetTransform().SetLocalEulerAngles({-90, 0, 0});
        auto& fan = scene.CreateObject("Fan", &mount).AddComponent<FanAnimation>();
        app.RunFrames(1);
        return fan;
    }
    // How far the fan has turned about its own up axis, 0..360 degrees; NaN when it is turned about anything else.
    static float TurnDegrees(const FanAnimation& fan) {
        glm::quat turn = fan.GetTransform().GetLocalRotation();
        if (std::abs(turn.x) + std::abs(turn.z) > 1e-5f) return NAN;
        float degrees = glm::degrees(2 * std::atan2(turn.y, turn.w));
        return degrees < 0 ? degrees + 360 : degrees;
    }

    ::Testing::TestApplication app;
    Engine::Scene& scene = app.Get().GetScenes().CreateScene("Field");
};

TEST_F(FanAnimationTests, AFanTurnsAboutItsAxisOnceInAPeriodOfItsOwnAndOnWithoutEnd) {
    FanAnimation& first = MakeFan();
    FanAnimation& second = MakeFan();
    for (FanAnimation* fan : {&first, &second}) {
        EXPECT_GE(fan->GetTurnSeconds(), FanAnimation::MinimumTurnSeconds);
        EXPECT_LE(fan->GetTurnSeconds(), FanAnimation::MaximumTurnSeconds);
    }
    EXPECT_NE(first.GetTurnSeconds(), second.GetTurnSeconds()) << "fans do not turn in step";

    // A quarter of a turn, then one and a quarter: the same place, reached by turning on.
    // Each turn starts afresh on the frame after it completes, so it may lag a frame's worth per turn.
    float period = first.GetTurnSeconds();
    auto frameDegrees = static_cast<float>(360 * ::Testing::TestApplication::FrameStep / period);
    float start = TurnDegrees(first);
    app.RunSeconds(period / 4);
    EXPECT_NEAR(std::fmod(TurnDegrees(first) - start + 360, 360.0f), 90, frameDegrees + 0.5f);
    app.RunSeconds(period);
    EXPECT_NEAR(std::fmod(TurnDegrees(first) - start + 360, 360.0f), 90, 2 * frameDegrees + 0.5f);
    EXPECT_TRUE(first.IsSpinning());
}

TEST_F(FanAnimationTests, AFanDisabledForOneFrameNeverSpinsAgain) {
    FanAnimation& fan = MakeFan();
    app.RunSeconds(0.5);
    fan.SetEnabled(false);
    app.RunFrames(1);
    fan.SetEnabled(true);
    float stopped = TurnDegrees(fan);
    app.RunSeconds(2);
    EXPECT_FALSE(fan.IsSpinning());
    EXPECT_FLOAT_EQ(TurnDegrees(fan), stopped);

    FanAnimation& hidden = MakeFan();
    hidden.GetObject().GetParent()->SetActive(false);
    app.RunFrames(1);
    hidden.GetObject().GetParent()->SetActive(true);
    stopped = TurnDegrees(hidden);
    app.RunSeconds(1);
    EXPECT_FLOAT_EQ(TurnDegrees(hidden), stopped) << "nor does one whose factory was hidden";
}

}  // namespace
}  // namespace Gameplay
