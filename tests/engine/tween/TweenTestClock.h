#pragma once

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Engine {

// Tweens stepped by a time that the test advances by hand, a quarter of a second a frame (the longest step a frame
// may take), so that the values at each step are exact.
class TweenTestClock : public ::testing::Test {
protected:
    static constexpr double Frame = 0.25;

    // Starts a frame of no length: the tweens made so far begin, and show their start.
    void Begin() { Step(0); }

    void Step(double seconds) {
        realtime += seconds;
        time.BeginFrame(realtime);
        tweens.Run(time);
    }

    void RunFor(double seconds) {
        for (; seconds > 1e-9; seconds -= Frame) Step(seconds < Frame ? seconds : Frame);
    }

    Time time;
    Tweens tweens;
    double realtime = 0;
};

}  // namespace Engine
