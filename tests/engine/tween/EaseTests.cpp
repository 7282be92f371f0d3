/*
 * Checks the easing curves as plain functions from progress to value, with no clock or tween
 * involved. One test holds the ends of the curves to exact values, the other samples points
 * between them against known results.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace Engine;

TEST(EaseTests, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Relies on the curves being numbered without gaps from 0 and on OutBounce being the last; a
    // curve added after it would not be covered.
    for (int index = 0; index <= static_cast<int>(Ease::OutBounce); ++index) {
        auto ease = static_cast<Ease>(index);
        EXPECT_EQ(ApplyEase(ease, 0), 0.0f) << index;
        EXPECT_EQ(ApplyEase(ease, 1), 1.0f) << index;
        // Progress outside 0 to 1 is held at the nearer end, even for curves that overshoot on the
        // way.
        EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f) << index;
        EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f) << index;
    }
}

TEST(EaseTests, CurvesHaveTheirShapeOnTheWay) {
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutBounce, 0.5f, 0.765625f},
    };
    // For example, InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InBounce mirrors OutBounce: 1
    // - 0.765625 = 0.234375. Back and elastic curves leave the 0 to 1 range, so results are not
    // clamped.
    for (const Case& test : cases) {
        EXPECT_NEAR(ApplyEase(test.ease, test.progress), test.expected, 1e-5f)
            << "curve " << static_cast<int>(test.ease) << " at " << test.progress;
    }
}
