#pragma once

// The shape of a tween's motion: how its progress through one loop maps onto the distance from start to end.
// "In" curves start slowly, "Out" curves end slowly; Back overshoots, Elastic springs and Bounce bounces, so their
// values may leave the range [0, 1] on the way. Every curve starts exactly at 0 and ends exactly at 1.
namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
};

// The eased progress for a linear `progress` in [0, 1]; values outside the range are clamped to it.
[[nodiscard]] float ApplyEase(Ease ease, float progress);

}  // namespace Engine
