/*
 * Maps a linear progress to an eased one by running the tweeny curve that matches the requested
 * shape. `ApplyEase` answers for both ends itself, so a curve sees only progress strictly between
 * 0 and 1. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cstdint>
// The curves' library needs the fixed-width integers declared before it.
#include <tweeny/tweeny.h>

namespace Engine {
namespace {

// A template, because each tweeny curve is an object of its own type.
template <class Curve>
float Run(const Curve& curve, float progress) {
    // With ends 0 and 1 the result is itself the eased fraction. They are floats because tweeny
    // returns the type of its ends.
    return curve.run(progress, 0.0f, 1.0f);
}

}  // namespace

float ApplyEase(Ease ease, float progress) {
    // The exponential and elastic curves only come near their ends, so the ends are pinned here.
    if (!(progress > 0)) return 0;
    // The negated test above also sends NaN to 0; here 1.5 becomes 1.
    if (progress >= 1) return 1;
    using Curves = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return Run(Curves::linear, progress);
        case Ease::InQuad: return Run(Curves::quadraticIn, progress);
        case Ease::OutQuad: return Run(Curves::quadraticOut, progress);
        case Ease::InOutQuad: return Run(Curves::quadraticInOut, progress);
        case Ease::InCubic: return Run(Curves::cubicIn, progress);
        case Ease::OutCubic: return Run(Curves::cubicOut, progress);
        case Ease::InOutCubic: return Run(Curves::cubicInOut, progress);
        case Ease::InSine: return Run(Curves::sinusoidalIn, progress);
        case Ease::OutSine: return Run(Curves::sinusoidalOut, progress);
        case Ease::InOutSine: return Run(Curves::sinusoidalInOut, progress);
        case Ease::InExpo: return Run(Curves::exponentialIn, progress);
        case Ease::OutExpo: return Run(Curves::exponentialOut, progress);
        case Ease::InBack: return Run(Curves::backIn, progress);
        case Ease::OutBack: return Run(Curves::backOut, progress);
        case Ease::InOutBack: return Run(Curves::backInOut, progress);
        case Ease::InElastic: return Run(Curves::elasticIn, progress);
        case Ease::OutElastic: return Run(Curves::elasticOut, progress);
        case Ease::InBounce: return Run(Curves::bounceIn, progress);
        case Ease::OutBounce: return Run(Curves::bounceOut, progress);
    }
    // Reached only by a value that is no enumerator, such as a cast integer, which then moves
    // linearly.
    return progress;
}

}  // namespace Engine
